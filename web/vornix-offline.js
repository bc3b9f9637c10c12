// The page's service worker: it keeps the page's files, so that once the page has been loaded it
// runs with its server gone or the network down. Every file is fetched afresh while the server
// answers (a new release shows at once) and kept; the kept copy is given when the fetch fails.
"use strict";

const cacheName = "vornix";
const files = ["./", "index.html", "vornix.js", "vornix-page.js", "vornix-panel.js", "vornix-shape-file.js",
               "vornix-wake.js", "vornix.css", "manifest.webmanifest", "vornix-192.png", "vornix-512.png"];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(cacheName)
    .then(function (cache) { return cache.addAll(files); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(self.clients.claim());
});

// A file is kept under its address without the query, which holds the page's settings.
function keptAddress(request) {
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  return url.href;
}

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.put(keptAddress(request), copy); }));
    }
    return response;
  }, function (failure) {
    return caches.match(keptAddress(request)).then(function (kept) { return kept || Promise.reject(failure); });
  }));
});
