// SPDX-License-Identifier: MIT
// The page writes its tables as HTML text: a value read from a file (an
// area's name, an answer) must come out as that text, never as markup,
// and markup the page writes itself must not be escaped twice.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { html, paragraphs } from '../page/dom.js';

const text = (markup) => html`${markup}`.text;

describe('html', () => {
  const kCases = [
    { name: 'plain text as it is', markup: html`<td>${'Zone 4'}</td>`, expected: '<td>Zone 4</td>' },
    {
      name: 'every sign of markup in a value escaped',
      markup: html`<td>${'<b>A&B</b>'}</td>`,
      expected: '<td>&lt;b&gt;A&amp;B&lt;/b&gt;</td>',
    },
    {
      name: 'quotes escaped in an attribute',
      markup: html`<td data-label="${'"Yes" or \'no\''}"></td>`,
      expected: '<td data-label="&quot;Yes&quot; or &#39;no&#39;"></td>',
    },
    { name: 'a number as its digits', markup: html`<td>${12.5}</td>`, expected: '<td>12.5</td>' },
    {
      name: 'markup within markup kept, its values escaped once',
      markup: html`<tr>${html`<th>${'a&b'}</th>`}</tr>`,
      expected: '<tr><th>a&amp;b</th></tr>',
    },
    {
      name: 'an array one piece after the other',
      markup: html`<tr>${['<', html`<td>x</td>`, 3]}</tr>`,
      expected: '<tr>&lt;<td>x</td>3</tr>',
    },
    {
      name: 'lines as paragraphs of text',
      markup: paragraphs(['one', '2 < 3']),
      expected: '<p>one</p><p>2 &lt; 3</p>',
    },
  ];
  for (const { name, markup, expected } of kCases) test(name, () => assert.equal(text(markup), expected));
});
