// Keeps the whole site, so that after one visit Vareldo opens and calculates without the network.
// scripts/web writes the list of the site's files and a name that changes with their content.
const cacheName = 'vareldo-@CONTENT@';
const siteFiles = @FILES@;
// A teacher may change these on the server: the server's copy is taken while it answers.
const editable = ['config.ini', 'FAQ_DIDATTICHE.lst'];

self.addEventListener('install', event => {
  // Taken from the browser's own cache where the page has just fetched a file, not again from
  // the network.
  const requests = siteFiles.map(file => new Request(file, { cache: 'force-cache' }));
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin)
    return;
  const path = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (editable.includes(path)) {
    event.respondWith(fetch(event.request)
      .then(response => {
        // A file the server no longer has is gone for the program too, as it would be beside it.
        const copy = response.clone();
        caches.open(cacheName).then(cache => response.ok ? cache.put(event.request, copy) : cache.delete(event.request));
        return response;
      })
      .catch(() => caches.match(event.request).then(kept => kept ?? Response.error())));
    return;
  }
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then(kept => kept ?? fetch(event.request)));
});
