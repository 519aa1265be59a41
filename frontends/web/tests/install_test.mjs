// SPDX-License-Identifier: MIT
// What a phone needs before it offers to install the page: a manifest
// with icons of the sizes launchers ask for, one of them maskable, and a
// service worker; Chromium's own installability check says what is missing.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browser, openPage } from './harness.mjs';

describe('installing the page', () => {
  test('leaves Chromium nothing to object to before it offers to install', async () => {
    // Chromium offers no install in an incognito context, which the others are.
    const page = await openPage({ context: browser.defaultBrowserContext() });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.close();
  });

  test('serves each icon of the manifest at the size it claims, a maskable one among them', async () => {
    const page = await openPage();
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      return Promise.all(manifest.icons.filter((icon) => icon.type === 'image/png').map(async (icon) => {
        const image = await createImageBitmap(await (await fetch(icon.src)).blob());
        return [icon.sizes, image.width + 'x' + image.height, icon.purpose];
      }));
    });
    for (const [claimed, served] of icons) assert.equal(served, claimed);
    assert.deepEqual(icons.map(([size, , purpose]) => size + ' ' + purpose).sort(),
                     ['192x192 any', '512x512 any', '512x512 maskable']);
    await page.close();
  });
});
