'use strict';
// Keeps the page's files, so that once loaded from a web address the page
// works offline. The cache's name carries a digest of this build's files: a
// new build fills a cache of its own, whole, before it takes over, then
// drops the old one, so the page never runs on a mix of two builds.
const VERSION = '@PAGE_VERSION@';
const FILES = ['./', @PAGE_FILES@];
const PREFIX = `synthdiv ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's HTTP cache, which may still hold the last build's files.
    await cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(event.request, {ignoreSearch: true})) ?? fetch(event.request);
  })());
});
