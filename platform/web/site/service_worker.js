// Tilvora offline: every file of the page is kept in a cache named for its build and answered
// from there, so that after the first visit the game starts without the network. A new build
// brings a new worker (this file changes with it), which keeps the new build's files, takes
// over and deletes the older builds' caches: the player gets the new build at the next launch.
//
// scripts/make_web_site.py writes the build above this, as
//   const kSite = { build: '<hash of the files>', files: ['index.html', ...] };
const kCache = `tilvora-${kSite.build}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kSite.files))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('tilvora-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page at any address of the site is index.html; what is not kept goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const wanted = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(wanted, { ignoreSearch: true, ignoreVary: true }))
    .then((kept) => kept || fetch(request)));
});
