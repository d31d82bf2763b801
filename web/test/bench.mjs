// The web build's figures, printed as a table: .wasm and .js sizes raw and gzipped, page
// load to first frame on 127.0.0.1, the play scene's frame time, the frame time of a
// full-screen picture change, and the tab's memory after every view has been shown.
//   node web/test/bench.mjs [--site build-web/site] [--loads N]
// The picture figures use a copy of the site with a full-screen stand-in SVG for every
// picture the scenes name (real art where it exists wins, by the usual rule).
import {cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, existsSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';
import {openBrowser, serveSite} from './browser.mjs';

const repo = resolve(new URL('../..', import.meta.url).pathname);
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const site = resolve(option('--site', join(repo, 'build-web/site')));
const loads = Number(option('--loads', 7));

const kb = n => `${(n / 1024).toFixed(0)} KB`;
const median = xs => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const rows = [];
const row = (what, value, goal = '') => { rows.push([what, value, goal]); };

for (const file of ['vexa-core.wasm', 'vexa-core.js', 'vexa-core.data']) {
  const bytes = readFileSync(join(site, file));
  const gz = gzipSync(bytes, {level: 9}).length;
  row(`${file} raw / gzipped`, `${kb(bytes.length)} / ${kb(gz)}`, file.endsWith('.wasm') ? 'gzipped <= 600 KB' : '');
}

// Every picture name in the scenes, each given a stand-in unless a file exists.
function siteWithStandIns() {
  const dir = mkdtempSync(join(tmpdir(), 'vexa-web-bench-'));
  cpSync(site, dir, {recursive: true});
  const names = new Map();  // name -> [width, height] of the largest object showing it
  const walk = o => {
    if (Array.isArray(o)) return o.forEach(walk);
    if (!o || typeof o !== 'object') return;
    const name = o.image && o.image.picture;
    if (typeof name === 'string') {
      const [w, h] = Array.isArray(o.size) ? o.size.map(v => Math.max(8, Math.round(v))) : [1080, 1920];
      const had = names.get(name);
      if (!had || had[0] * had[1] < w * h) names.set(name, [w, h]);
    }
    Object.values(o).forEach(walk);
  };
  for (const f of readdirSync(join(repo, 'assets/scenes')))
    if (f.endsWith('.json')) walk(JSON.parse(readFileSync(join(repo, 'assets/scenes', f), 'utf8')));
  const listed = new Set(JSON.parse(readFileSync(join(dir, 'asset-files.json'), 'utf8')));
  mkdirSync(join(dir, 'assets/pictures/generated'), {recursive: true});
  let i = 0;
  for (const [name, [w, h]] of names) {
    const hue = (i++ * 47) % 360;
    const path = `assets/pictures/generated/${name}.svg`;
    if (listed.has(path) || existsSync(join(dir, `assets/pictures/${name}.svg`)) || existsSync(join(dir, `assets/pictures/${name}.png`))) continue;
    const shapes = Array.from({length: 24}, (_, k) =>
      `<circle cx="${(k * 173) % w}" cy="${(k * 311) % h}" r="${Math.max(4, Math.min(w, h) / 8 + (k * 37) % 40)}" fill="hsl(${(hue + k * 15) % 360},60%,55%)" opacity="0.7"/>`).join('');
    writeFileSync(join(dir, path), `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="hsl(${hue},50%,30%)"/><stop offset="1" stop-color="hsl(${(hue + 60) % 360},50%,70%)"/></linearGradient></defs><rect width="${w}" height="${h}" fill="url(#g)"/>${shapes}</svg>`);
    listed.add(path);
  }
  writeFileSync(join(dir, 'asset-files.json'), JSON.stringify([...listed].sort()));
  return {dir, pictures: names.size};
}

const browser = await openBrowser();
const plain = await serveSite(site);
const standIns = siteWithStandIns();
const dressed = await serveSite(standIns.dir);
try {
  // Load to first frame, each in a fresh context.
  const firsts = [], readies = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext({viewport: {width: 540, height: 960}});
    const page = await context.newPage();
    await page.goto(plain.url);
    await page.waitForFunction(() => window.vexaStats && window.vexaStats.readyMs > 0, null, {polling: 20});
    const s = await page.evaluate(() => window.vexaStats);
    firsts.push(s.firstFrameMs);
    readies.push(s.readyMs);
    await context.close();
  }
  row('page load to first frame (median of ' + loads + ')', `${median(firsts).toFixed(0)} ms (min ${Math.min(...firsts).toFixed(0)}, max ${Math.max(...firsts).toFixed(0)})`, '<= 250 ms');

  // The play scene, with stand-in pictures, in a phone-sized window at ratio 2.
  const context = await browser.newContext({viewport: {width: 405, height: 720}, deviceScaleFactor: 2});
  const page = await context.newPage();
  await page.goto(`${dressed.url}?scene=vexaroom1`);
  await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexaroom1' && window.vexaStats.readyMs > 0);
  await page.waitForTimeout(1500);
  const sample = async ms => {
    const from = await page.evaluate(() => window.vexaStats.frames);
    await page.waitForTimeout(ms);
    return page.evaluate(n => {
      const s = window.vexaStats, k = Math.min(s.frames - n, s.frameWorkMs.length);
      return {work: s.frameWorkMs.slice(-k), gaps: s.frameGapMs.slice(-k)};
    }, from);
  };
  const steady = await sample(3000);
  const fps = 1000 / median(steady.gaps);
  row('play scene: frame work (median / 95th)', `${median(steady.work).toFixed(2)} / ${percentile(steady.work, 0.95).toFixed(2)} ms`, '');
  row('play scene: frame rate', `${fps.toFixed(1)} fps (95th gap ${percentile(steady.gaps, 0.95).toFixed(1)} ms)`, '60 fps');

  // Full-screen picture changes: view after view, the frames around each change.
  const changes = [];
  let shown = 0;
  for (let v = 1; v <= 210; v++) {
    const op = `STAGE${String(v).padStart(3, '0')}`;
    const before = await page.evaluate(() => window.vexaStats.frames);
    const ok = await page.evaluate(o => window.vexa.call('MovesVexa', o), op);
    if (!ok) continue;
    shown++;
    await page.waitForFunction(n => window.vexaStats.frames >= n + 4, before, {polling: 16});
    if (v % 5 === 0) {
      const c = await page.evaluate(n => {
        const s = window.vexaStats, k = Math.min(s.frames - n, s.frameWorkMs.length);
        return {work: Math.max(...s.frameWorkMs.slice(-k)), gap: Math.max(...s.frameGapMs.slice(-k))};
      }, before);
      changes.push(c);
    }
  }
  row(`full-screen picture change (${changes.length} of ${shown} views)`, `work ${median(changes.map(c => c.work)).toFixed(2)} ms median, longest gap ${median(changes.map(c => c.gap)).toFixed(1)} ms median / ${Math.max(...changes.map(c => c.gap)).toFixed(1)} ms max`, '');
  await page.waitForTimeout(1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
  const mem = await page.evaluate(() => ({wasm: window.vexa.memoryBytes(), pictures: window.vexa.pictures()}));
  row(`tab memory after all ${shown} views`, `JS heap ${kb(metrics.JSHeapUsedSize)}, wasm memory ${kb(mem.wasm)}, decoded pictures ${kb(mem.pictures.bytes)} (budget ${kb(mem.pictures.budget)}, ${mem.pictures.decodes} decodes)`, '');
  await context.close();
} finally {
  await browser.close();
  plain.server.close();
  dressed.server.close();
  rmSync(standIns.dir, {recursive: true, force: true});
}
const width = Math.max(...rows.map(r => r[0].length));
for (const [what, value, goal] of rows) console.log(`${what.padEnd(width)}  ${value}${goal ? `   (goal ${goal})` : ''}`);
