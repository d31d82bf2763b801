// Keeps the game for playing offline: the page and the core when the worker installs, every
// picture and sound when the page asks (once the title shows), and whatever it fetches on
// the way. One cache per build; a new build's worker drops the old one when it takes over.
// The build writes the list below (web/tools/finish-site.mjs).
const build = /* build */ {version: 'dev', shell: [], assets: []};
const kCache = `vexa-${build.version}`;
const kept = new Set([...build.shell, ...build.assets]);

const pathOf = request => new URL(request.url).pathname.slice(new URL(registration.scope).pathname.length);

// A name with its content's hash never changes: the copy in the browser's cache, where the
// page has just fetched it, is the one (nothing is fetched twice). The page itself is asked
// for afresh: the browser may hold an older build's.
const kHashed = /\.[0-9a-f]{12}\.\w+$/;
const fetchOnce = path => fetch(path, {cache: kHashed.test(path) ? 'force-cache' : 'no-cache'});

self.addEventListener('install', event => {
  event.waitUntil(caches.open(kCache)
    .then(cache => Promise.all(build.shell.map(path => fetchOnce(path).then(r => {
      if (!r.ok) throw new Error(`${path}: HTTP ${r.status}`);
      return cache.put(path, r);
    }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('vexa-') && n !== kCache).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const navigation = request.mode === 'navigate';
  const path = navigation ? 'index.html' : pathOf(request);
  if (!navigation && !kept.has(path)) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const hit = await cache.match(path);
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && !navigation) await cache.put(path, response.clone());
    return response;
  })());
});

// {keep: true}: fetches every picture and sound not kept yet, a few at a time, and answers
// {kept, missing} with the counts.
self.addEventListener('message', event => {
  if (!event.data || !event.data.keep) return;
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    const queue = [];
    for (const path of build.assets) if (!(await cache.match(path))) queue.push(path);
    let missing = 0;
    const worker = async () => {
      for (let path; (path = queue.shift()) !== undefined;) {
        try {
          const response = await fetchOnce(path);
          if (response.ok) await cache.put(path, response);
          else missing++;
        } catch (e) {
          missing++;
        }
      }
    };
    await Promise.all([worker(), worker(), worker(), worker()]);
    event.source.postMessage({kept: build.assets.length - missing, missing});
  })());
});
