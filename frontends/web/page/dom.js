// SPDX-License-Identifier: MIT
// How the page writes its elements: as HTML through the html tag, whose
// every value is text unless it is itself markup from the tag, so that a
// name read from a file is never taken for markup. Drawing a whole table
// as one text is also what lets a large one appear at once.

const kEntities = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

// A text as HTML shows it, inside an element or an attribute's quotes.
export const escapeHtml = (text) => String(text).replace(/[&<>"']/g, (sign) => kEntities[sign]);

class Markup {
  constructor(text) {
    this.text = text;
  }
}

const piece = (value) => {
  if (value instanceof Markup) return value.text;
  if (Array.isArray(value)) return value.map(piece).join('');
  return escapeHtml(value);
};

// html`<td class="${kind}">${text}</td>`: an array of values stands for
// their pieces one after the other.
export function html(strings, ...values) {
  let text = strings[0];
  for (let i = 0; i < values.length; ++i) text += piece(values[i]) + strings[i + 1];
  return new Markup(text);
}

// The page's own texts with markup (a catalogue's <code>), never a user's.
export const trusted = (text) => new Markup(text);

// Replaces what element holds with markup from the tag.
export function setHtml(element, markup) {
  element.innerHTML = piece(markup);
}

// The single element markup makes, for a caller that keeps it.
export function fromHtml(markup) {
  const template = document.createElement('template');
  template.innerHTML = piece(markup);
  return template.content.firstElementChild;
}

// Lines of text, one paragraph each.
export const paragraphs = (lines) => html`${lines.map((line) => html`<p>${line}</p>`)}`;
