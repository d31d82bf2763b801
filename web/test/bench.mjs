// The web build's figures, printed as a table: .wasm and .js sizes raw and gzipped, page
// load to first frame on 127.0.0.1, the play scene's frame time, the frame time of a
// full-screen picture change, and the tab's memory after every view has been shown.
//   node web/test/bench.mjs [--site build-web/site] [--loads N]
// The picture figures use a copy of the site with a full-screen stand-in SVG for every
// picture the scenes name (real art where it exists wins, by the usual rule).
import {readFileSync, rmSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {brotliCompressSync, gzipSync} from 'node:zlib';
import {openBrowser, serveSite} from './browser.mjs';
import {siteWithStandIns} from './stand_ins.mjs';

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
  const br = brotliCompressSync(bytes).length;
  row(`${file} raw / gzip / brotli`, `${kb(bytes.length)} / ${kb(gz)} / ${kb(br)}`, file.endsWith('.wasm') ? 'gzipped <= 600 KB' : '');
}

const browser = await openBrowser();
const plain = await serveSite(site);
const standIns = siteWithStandIns(repo, site);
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

  // A first visit, unthrottled and on a slow 4G profile: the bytes that came over the wire
  // and the time to the first frame.
  for (const [name, conditions, goal] of [['unthrottled', null, '<= 250 ms'],
    ['slow 4G (150 ms, 1.6 Mbit/s)', {latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8}, '<= 3 s']]) {
    const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3});
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    if (conditions) await cdp.send('Network.emulateNetworkConditions', {offline: false, ...conditions});
    let wire = 0, files = 0;
    const urls = new Map();
    cdp.on('Network.loadingFinished', e => { wire += e.encodedDataLength; files++; });
    cdp.on('Network.requestWillBeSent', e => urls.set(e.request.url, (urls.get(e.request.url) || 0) + 1));
    await page.goto(plain.url);
    await page.waitForFunction(() => window.vexaStats && window.vexaStats.firstFrameMs > 0, null, {polling: 20, timeout: 60000});
    const s = await page.evaluate(() => window.vexaStats);
    const sentAtFirst = wire;
    await page.waitForTimeout(3000);
    const twice = [...urls.values()].filter(n => n > 1).length;
    row(`first visit, ${name}`, `first frame ${s.firstFrameMs.toFixed(0)} ms after ${kb(sentAtFirst)}; ${kb(wire)} in ${files} responses after 3 s more, ${twice} fetched twice`, goal);
    await context.close();
  }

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
  row(`full-screen picture change (${changes.length} of ${shown} views)`, `work ${median(changes.map(c => c.work)).toFixed(2)} ms median, longest gap ${median(changes.map(c => c.gap)).toFixed(1)} ms median / ${Math.max(...changes.map(c => c.gap)).toFixed(1)} ms max`, '<= 3 ms');
  await page.waitForTimeout(1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
  const mem = await page.evaluate(() => ({wasm: window.vexa.memoryBytes(), pictures: window.vexa.pictures()}));
  row(`tab memory after all ${shown} views`, `JS heap ${kb(metrics.JSHeapUsedSize)}, wasm memory ${kb(mem.wasm)}, decoded pictures ${kb(mem.pictures.bytes)} (budget ${kb(mem.pictures.budget)}, ${mem.pictures.decodes} decodes)`, '');
  await context.close();

  // A phone: 390 x 844 at pixel ratio 3. Decodes while standing still (view 1 for 10 s, then
  // every view for a moment), and the tab's memory after every view.
  {
    const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
    const page = await context.newPage();
    await page.goto(`${dressed.url}?scene=vexaroom1`);
    await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexaroom1' && window.vexaStats.readyMs > 0);
    await page.evaluate(() => window.vexa.call('MovesVexa', 'STAGE001'));
    await page.waitForTimeout(2000);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const busy = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value])).TaskDuration;
    const d0 = await page.evaluate(() => window.vexa.pictures().decodes), b0 = await busy();
    await page.waitForTimeout(10000);
    const d1 = await page.evaluate(() => window.vexa.pictures().decodes), b1 = await busy();
    row('phone, still on view 1 for 10 s', `${((d1 - d0) / 10).toFixed(1)} decodes a second, main thread busy ${((b1 - b0) / 10 * 100).toFixed(0)}%`, '0 decodes');
    // A still view with a little life on it: the steam over the full tub of view 43.
    await page.evaluate(() => window.vexa.call('MovesVexa', 'STAGE043'));
    await page.waitForTimeout(3000);
    const e0 = await page.evaluate(() => window.vexa.pictures().decodes), c0 = await busy();
    await page.waitForTimeout(10000);
    const e1 = await page.evaluate(() => window.vexa.pictures().decodes), c1 = await busy();
    row('phone, still on view 43 (steam) for 10 s', `${((e1 - e0) / 10).toFixed(1)} decodes a second, main thread busy ${((c1 - c0) / 10 * 100).toFixed(0)}%`, 'as on view 1, 0 decodes');
    let views = 0, decoding = 0;
    const works = [];
    for (let v = 1; v <= 210; v++) {
      const before = await page.evaluate(() => window.vexaStats.frames);
      if (!(await page.evaluate(o => window.vexa.call('MovesVexa', o), `STAGE${String(v).padStart(3, '0')}`))) continue;
      views++;
      await page.waitForFunction(n => window.vexaStats.frames >= n + 4, before, {polling: 16});
      works.push(await page.evaluate(n => {
        const s = window.vexaStats, k = Math.min(s.frames - n, s.frameWorkMs.length);
        return Math.max(...s.frameWorkMs.slice(-k));
      }, before));
      await page.waitForFunction(() => (window.vexa.pictures().pending ?? 0) === 0, null, {polling: 16, timeout: 10000}).catch(() => {});
      await page.waitForTimeout(150);
      const a = await page.evaluate(() => window.vexa.pictures().decodes);
      await page.waitForTimeout(250);
      if (await page.evaluate(() => window.vexa.pictures().decodes) !== a) decoding++;
    }
    row(`phone, full-screen picture change (${works.length} views)`, `work ${median(works).toFixed(2)} ms median, 95th ${percentile(works, 0.95).toFixed(2)} ms`, '<= 3 ms');
    row(`phone, views that decode while still`, `${decoding} of ${views}`, '0');
    await page.waitForTimeout(1000);
    const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
    const mem = await page.evaluate(() => ({wasm: window.vexa.memoryBytes(), pictures: window.vexa.pictures()}));
    const total = metrics.JSHeapUsedSize + mem.wasm + mem.pictures.bytes;
    row(`phone, tab memory after all ${views} views`, `${kb(total)}: JS heap ${kb(metrics.JSHeapUsedSize)}, wasm memory ${kb(mem.wasm)}, decoded pictures ${kb(mem.pictures.bytes)} (budget ${kb(mem.pictures.budget)})`, '<= 100 MB');
    await context.close();
  }
} finally {
  await browser.close();
  plain.server.close();
  dressed.server.close();
  rmSync(standIns.dir, {recursive: true, force: true});
}
const width = Math.max(...rows.map(r => r[0].length));
for (const [what, value, goal] of rows) console.log(`${what.padEnd(width)}  ${value}${goal ? `   (goal ${goal})` : ''}`);
