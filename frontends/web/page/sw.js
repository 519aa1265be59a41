// SPDX-License-Identifier: MIT
// Keeps the page working offline: every file is cached when the worker is
// installed, served from the cache first, and refreshed from the network
// in the background when there is one.
'use strict';

const kCache = 'lqas-@PROJECT_VERSION@-@LQAS_WEB_FILES_HASH@';
// The page's scripts are two bundles, app.js and core_worker.js, the
// English texts inside the former.
const kFiles = [
  './',
  'index.html',
  'style.css',
  'i18n_fr.js',
  'i18n_es.js',
  'i18n_pt.js',
  'app.js',
  'core_worker.js',
  'lqas.js',
  'manifest.webmanifest',
  'icon.svg',
  'icon-192.png',
  'icon-512.png',
  'icon-maskable-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      const cached = await cache.match(event.request, { ignoreSearch: true });
      const refreshed = fetch(event.request).then((response) => {
        if (response.ok) cache.put(event.request, response.clone());
        return response;
      });
      if (cached) {
        refreshed.catch(() => undefined);
        return cached;
      }
      return refreshed;
    }),
  );
});
