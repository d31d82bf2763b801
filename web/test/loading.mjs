// The first visit over the wire: the core comes compressed (brotli), every file but the page
// and the service worker under a content-hashed name cached for good, and no file reaches
// the server twice, the service worker's background fetches of every picture and sound
// included.
import {serveSite} from './browser.mjs';

export async function loadingTests({check, browser, site}) {
  await check('page.compressed_hashed_and_fetched_once', async () => {
    const {server, url} = await serveSite(site);
    const asked = new Map();
    server.on('request', r => asked.set(r.url, (asked.get(r.url) || 0) + 1));
    // No routes here: Playwright's routing turns the browser's cache off. Nothing this page
    // fetches leaves 127.0.0.1 before a tap.
    const context = await browser.newContext({viewport: {width: 270, height: 480}});
    try {
      const page = await context.newPage();
      const core = [], responses = [];
      page.on('response', r => {
        responses.push(r);
        if (/vexa-core\.[0-9a-f]{12}\.(js|wasm|data)$/.test(r.url())) core.push(r);
      });
      await page.goto(url);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexatitle', null, {timeout: 30000});
      await page.waitForFunction(() => window.vexaStats.kept, null, {timeout: 60000, polling: 200});
      if (core.length !== 3) return `the core came as ${core.map(r => r.url()).join(', ') || 'nothing hashed'}`;
      for (const r of core) {
        const h = await r.allHeaders();
        if (h['content-encoding'] !== 'br') return `${r.url()} came with content-encoding ${h['content-encoding']}`;
        if (!/immutable/.test(h['cache-control'] || '')) return `${r.url()} is cached as ${h['cache-control']}`;
      }
      // Only the page and the service worker are asked for afresh: everything else carries
      // its content's hash and is kept for good.
      const kept = [];
      for (const r of responses) {
        const path = new URL(r.url()).pathname;
        const cache = (await r.allHeaders())['cache-control'] || '';
        const fresh = path === '/' || path === '/sw.js';
        if (fresh ? cache !== 'no-cache' : !(/\.[0-9a-f]{12}\.\w+$/.test(path) && /immutable/.test(cache)))
          kept.push(`${path} (${cache})`);
      }
      if (kept.length) return `cached the wrong way: ${kept.slice(0, 6).join(', ')}`;
      if (!responses.some(r => /\/vexa-page\.[0-9a-f]{12}\.js$/.test(r.url()))) return 'the page\'s module has no hashed name';
      const twice = [...asked].filter(([, n]) => n > 1).map(([u, n]) => `${u} ${n} times`);
      if (twice.length) return `fetched more than once: ${twice.slice(0, 8).join(', ')}`;
      const pictures = [...asked.keys()].filter(u => u.includes('/assets/pictures/'));
      if (pictures.length < 400 || pictures.some(u => !/\.[0-9a-f]{12}\.(svg|png)$/.test(u)))
        return `${pictures.length} pictures fetched, some without a hashed name: ${pictures.filter(u => !/\.[0-9a-f]{12}\./.test(u)).slice(0, 3)}`;
      return null;
    } finally {
      await context.close();
      server.close();
    }
  });
}
