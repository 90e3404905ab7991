// The page's service worker: every file of one build in a cache named after
// the build's version, so after one visit the game starts with the network
// off, and a new build (a new version, so a new worker) replaces the cache.
// Written by the build: the cache's name and the files of the page.
const site = __SITE__;

self.addEventListener("install", (event) => {
  // The page has put its two big downloads into the cache already; only the
  // files still missing are fetched, through the browser's HTTP cache.
  event.waitUntil(
    caches.open(site.cache).then(async (cache) => {
      for (const file of site.files) {
        if (!(await cache.match(file))) {
          await cache.add(file);
        }
      }
      await self.skipWaiting();
    }),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== site.cache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The page's own files come from the cache; an address with a query
// (?level=3) is the same page.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(
    caches
      .open(site.cache)
      .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" }))
      .then((cached) => cached || fetch(event.request)),
  );
});
