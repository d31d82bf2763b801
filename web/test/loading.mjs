// The first visit over the wire: the core comes compressed (brotli), every file but the page
// and the service worker under a content-hashed name cached for good, and no file reaches
// the server twice, the service worker's background fetches of every picture and sound
// included.
import {execFile} from 'node:child_process';
import {copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, appendFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {promisify} from 'node:util';
import {serveSite} from './browser.mjs';

const repo = resolve(new URL('../..', import.meta.url).pathname);

// A second build of the site, as a change to the page's code makes it: the same core, the
// painter's module changed, laid out and finished by the build's own steps.
async function anotherBuild(site, into) {
  const source = join(into, 'source'), out = join(into, 'site');
  cpSync(join(repo, 'web'), join(source, 'web'), {recursive: true, filter: f => !f.includes('/web/test')});
  appendFileSync(join(source, 'web/painter.js'), '// another build\n');
  cpSync(join(repo, 'scripts'), join(source, 'scripts'), {recursive: true});
  for (const part of ['pictures', 'sounds', 'level']) cpSync(join(repo, 'assets', part), join(source, 'assets', part), {recursive: true});
  mkdirSync(out);
  for (const f of ['vexa-core.js', 'vexa-core.wasm', 'vexa-core.data']) copyFileSync(join(site, f), join(out, f));
  await promisify(execFile)('cmake', [`-DSOURCE_DIR=${source}`, `-DSITE=${out}`, '-P', join(source, 'web/assemble.cmake')]);
  await promisify(execFile)(process.execPath, [join(source, 'web/tools/finish-site.mjs'), out, source]);
  return out;
}

const versionOf = site => readFileSync(join(site, 'sw.js'), 'utf8').match(/"version":"([0-9a-f]+)"/)[1];
const pageModule = page => page.evaluate(() => document.querySelector('script[type=module]').getAttribute('src'));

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

  // A new build on the same address: its service worker takes over, drops what the old one
  // kept, and the page that loads next, offline too, is the new build's.
  await check('page.a_new_build_replaces_the_old_one', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'vexa-web-builds-'));
    const link = join(dir, 'served');
    symlinkSync(site, link);
    const {server, url} = await serveSite(link);
    const context = await browser.newContext({viewport: {width: 270, height: 480}});
    try {
      const next = anotherBuild(site, dir);
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexatitle', null, {timeout: 30000});
      await page.waitForFunction(() => window.vexaStats.kept, null, {timeout: 60000, polling: 200});
      const first = await pageModule(page);
      const caches = () => page.evaluate(() => caches.keys());
      if ((await caches()).join() !== `vexa-${versionOf(site)}`) return `the first build is kept as ${await caches()}`;

      const built = await next;
      rmSync(link);
      symlinkSync(built, link);
      const want = `vexa-${versionOf(built)}`;
      await page.reload();
      for (const began = Date.now(); (await caches()).join() !== want;) {
        if (Date.now() - began > 30000) return `after the new build the caches are ${await caches()}, not ${want} alone`;
        await page.waitForTimeout(200);
      }
      await page.reload();
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexatitle', null, {timeout: 30000});
      const second = await pageModule(page);
      if (second === first || !readFileSync(join(built, 'index.html'), 'utf8').includes(second)) return `the page still loads ${second}, not the new build's`;
      await page.waitForFunction(() => window.vexaStats.kept, null, {timeout: 60000, polling: 200});
      await context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexatitle', null, {timeout: 30000});
      if (await pageModule(page) !== second) return `offline the page is ${await pageModule(page)}, not the new build's ${second}`;
      return null;
    } finally {
      await context.setOffline(false);
      await context.close();
      server.close();
      rmSync(dir, {recursive: true, force: true});
    }
  });
}
