'use strict';
// Keeps the page's files, so that once loaded from a web address the page
// works offline. The cache's name carries a digest of this build's files: a
// new build fills a cache of its own, whole, before it takes over, then
// drops the old one, so the page never runs on a mix of two builds.
const VERSION = '@PAGE_VERSION@';
// Each file kept, with the SHA-256 digest of this build's copy.
const FILES = {
@PAGE_FILES@
};
const PREFIX = `synthdiv ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;

const hex = (digest) => [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

// A new build's files reach a server one at a time (rsync copies them in
// name order, this worker among the first): until every file the server
// gives is this build's, the install fails, the browser keeps the build it
// has, and it tries again on a later load.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const fetched = await Promise.all(Object.entries(FILES).map(async ([file, digest]) => {
      // Past the browser's HTTP cache, which may still hold the last build's files.
      const response = await fetch(file, {cache: 'no-store'});
      const body = await response.clone().arrayBuffer();
      if (!response.ok || hex(await crypto.subtle.digest('SHA-256', body)) !== digest) {
        throw new Error(`the server's ${file} is not this build's`);
      }
      return [file, response];
    }));
    const cache = await caches.open(CACHE);
    await Promise.all(fetched.map(([file, response]) => cache.put(file, response)));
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
