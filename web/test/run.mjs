// The browser tests of the web build: every play script in the page with the same report
// as the native program, a player's way through title, new game, save, reload and continue
// with real pointer events, screenshots, progress kept without a save when the page is
// hidden, pictures from the asset list, and a broken save.
//   node web/test/run.mjs [--site build-web/site] [--native build/vexa] [--jobs N]
// Prints one line per test and "N passed, N failed"; exits non-zero on any failure.
import {execFile} from 'node:child_process';
import {cpSync, mkdtempSync, readdirSync, rmSync, writeFileSync, mkdirSync, existsSync} from 'node:fs';
import {cpus, tmpdir} from 'node:os';
import {basename, join, resolve} from 'node:path';
import {promisify} from 'node:util';
import {openBrowser, serveSite} from './browser.mjs';
import {accessTests} from './access.mjs';
import {appTests} from './app.mjs';
import {handTests} from './hand.mjs';
import {loadingTests} from './loading.mjs';
import {picturesTests} from './pictures.mjs';
import {savesTests} from './saves.mjs';
import {textAlignTests} from './text_align.mjs';
import {assetListFile, siteWithStandIns} from './stand_ins.mjs';

const repo = resolve(new URL('../..', import.meta.url).pathname);
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const site = resolve(option('--site', join(repo, 'build-web/site')));
const native = option('--native', join(repo, 'build/vexa'));
const jobs = Number(option('--jobs', Math.max(2, Math.min(4, cpus().length))));
const only = option('--only', '');

let passed = 0, failed = 0;
function report(name, problem) {
  if (problem) {
    failed++;
    console.log(`FAIL ${name}: ${problem}`);
  } else {
    passed++;
    console.log(`ok   ${name}`);
  }
}

async function check(name, body) {
  if (only && !name.includes(only)) return;
  try {
    report(name, await body());
  } catch (e) {
    report(name, e.stack || String(e));
  }
}

// The first line where two reports differ, or nothing.
function difference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); i++)
    if (x[i] !== y[i]) return `line ${i + 1}: page "${x[i] ?? ''}", native "${y[i] ?? ''}"`;
  return null;
}

async function nativeReport(name) {
  const data = mkdtempSync(join(tmpdir(), 'vexa-web-native-'));
  try {
    const {stdout} = await promisify(execFile)(native,
      ['--headless', '--fresh', '--data-dir', data, '--script', `scripts/${name}.play`],
      {cwd: repo, maxBuffer: 64 << 20}).catch(e => e);
    return stdout;
  } finally {
    rmSync(data, {recursive: true, force: true});
  }
}

// A browser context whose requests reach 127.0.0.1 alone: a link the game opens gets its
// tab, and the tab goes nowhere.
async function localContext(browser, options = {}) {
  const context = await browser.newContext(options);
  await context.route(/.*/, route => {
    const host = new URL(route.request().url()).hostname;
    if (host === '127.0.0.1' || route.request().url().startsWith('data:')) route.continue();
    else route.abort('blockedbyclient');
  });
  return context;
}

async function runScripts(browser, url) {
  const names = readdirSync(join(repo, 'scripts')).filter(f => f.endsWith('.play'))
    .map(f => basename(f, '.play')).sort();
  const compare = existsSync(native);
  if (!compare) console.log(`(no native build at ${native}: the page's reports are not compared)`);
  const queue = [...names];
  const worker = async () => {
    for (let name; (name = queue.shift());) {
      await check(`script.${name}`, async () => {
        const context = await localContext(browser);
        try {
          const page = await context.newPage();
          await page.goto(`${url}?script=${encodeURIComponent(name)}`);
          await page.waitForFunction(() => window.vexaScript && window.vexaScript.done, null,
            {timeout: 240000, polling: 200});
          const result = await page.evaluate(() => window.vexaScript);
          const text = result.output.endsWith('\n') ? result.output : `${result.output}\n`;
          const summary = text.trimEnd().split('\n').pop();
          if (result.failed) return `${summary}\n${text}`;
          if (compare) {
            const expected = await nativeReport(name);
            const d = difference(text, expected);
            if (d) return `the page's report differs from the native one at ${d}`;
          }
          return null;
        } finally {
          await context.close();
        }
      });
    }
  };
  await Promise.all(Array.from({length: jobs}, worker));
}

// --- a player's way through, with real pointer events ---------------------------------

async function waitFor(page, fn, arg, timeout = 30000) {
  await page.waitForFunction(fn, arg, {timeout, polling: 100});
}

async function tapObject(page, path, {touch = false} = {}) {
  await waitFor(page, p => window.vexa && window.vexa.where(p) !== null, path);
  const at = await page.evaluate(p => window.vexa.where(p), path);
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

// A simulated full-screen ad (a new game's, a return's) is closed by its ×; a tap anywhere
// else on it does nothing.
async function closeAd(page, viewport) {
  await page.waitForTimeout(300);
  const close = await page.evaluate(() => window.vexa.adClose());
  if (!close) return;
  await page.mouse.click(viewport.width / 2, viewport.height / 2);
  if (!(await page.evaluate(() => window.vexa.adClose()))) throw new Error('a tap beside the ad\'s × closed it');
  await page.mouse.click(close.x, close.y);
  await waitFor(page, () => window.vexa.adClose() === null, null, 5000);
}

// Whether the quit confirmation is on screen.
async function quitAsked(page, viewport) {
  const at = await page.evaluate(() => window.vexa.where('Canvas/QuitWindow'));
  return at !== null && at.x >= 0 && at.x <= viewport.width && at.y >= 0 && at.y <= viewport.height;
}

// Size and content of a screenshot, measured in the page: distinct colours and the share of
// pixels that are not black.
async function measureShot(page, png) {
  return page.evaluate(async b64 => {
    const image = new Image();
    image.src = `data:image/png;base64,${b64}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.naturalWidth;
    c.height = image.naturalHeight;
    const ctx = c.getContext('2d');
    ctx.drawImage(image, 0, 0);
    const px = ctx.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < px.length; i += 4 * 7) {
      colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
      if (px[i] + px[i + 1] + px[i + 2] > 30) lit++;
    }
    return {width: c.width, height: c.height, colours: colours.size, lit: lit / (px.length / 28)};
  }, png.toString('base64'));
}

function shotProblem(name, m, viewport, ratio) {
  if (m.width !== viewport.width * ratio || m.height !== viewport.height * ratio)
    return `${name} screenshot is ${m.width} x ${m.height}, not ${viewport.width * ratio} x ${viewport.height * ratio}`;
  if (m.colours < 3 || m.lit < 0.3) return `${name} screenshot looks blank (${m.colours} colours, ${Math.round(m.lit * 100)}% lit)`;
  return null;
}

async function playerWay(browser, url, shots) {
  await check('page.new_game_save_reload_continue', async () => {
    const viewport = {width: 450, height: 800};
    const context = await localContext(browser, {viewport, deviceScaleFactor: 2, hasTouch: true});
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', e => errors.push(e.message));
      await page.goto(url);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      // The title's cover lifts after a while; then its buttons take taps.
      await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
      const title = await measureShot(page, await page.screenshot());
      const titleProblem = shotProblem('the title', title, viewport, 2);
      if (titleProblem) return titleProblem;
      writeFileSync(join(shots, 'title.png'), await page.screenshot());

      // A link opens in a new tab.
      const tab = context.waitForEvent('page', {timeout: 5000});
      await tapObject(page, 'Canvas/Privacy');
      const opened = await tab;  // its request is blocked: only the address is checked
      const addresses = await page.evaluate(() => window.vexaStats.opened);
      if (addresses.join() !== 'https://maker.example.com/privacypolicy-en') return `the privacy link opened ${addresses}`;
      await opened.close();

      await tapObject(page, 'Canvas/NewGame');
      await waitFor(page, () => window.vexa.scene() === 'vexaroom1', null);
      await page.waitForTimeout(1200);  // the fader uncovers the scene
      await closeAd(page, viewport);
      await tapObject(page, 'Canvas/StoryWindow/Close');
      await page.waitForTimeout(900);
      await tapObject(page, 'Canvas/HowtoWindow/Close');
      await page.waitForTimeout(900);
      const story = await page.evaluate(() => [window.vexa.flag(147), window.vexa.flag(148)]);
      if (story.join() !== '1,1') return `closing the story and how-to windows left flags 147, 148 at ${story}`;
      // The page's audio plays the room's music, the running tap and the changing room's ambience.
      await waitFor(page, () => window.vexa.audio().playing === 3, null, 5000);
      const play = await measureShot(page, await page.screenshot());
      const playProblem = shotProblem('the play scene', play, viewport, 2);
      if (playProblem) return playProblem;
      writeFileSync(join(shots, 'play.png'), await page.screenshot());

      // The page hidden is the app in the background, and shown again, back in front.
      const seen = await page.evaluate(async () => {
        const turn = async state => {
          Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
          document.dispatchEvent(new Event('visibilitychange'));
          return window.vexa.paused();
        };
        return [await turn('hidden'), await turn('visible')];
      });
      if (seen.join() !== 'true,false') return `hiding and showing the page paused the game as ${seen}`;
      await closeAd(page, viewport);

      // The browser's back in a game is the game's back key: it asks to quit; No stays.
      for (const [how, press] of [['the browser\'s back', () => page.goBack()], ['Escape', () => page.keyboard.press('Escape')]]) {
        await press();
        await page.waitForTimeout(300);
        if (await page.evaluate(() => window.vexa && window.vexa.scene()) !== 'vexaroom1') return `${how} left the game`;
        if (!(await quitAsked(page, viewport))) return `${how} did not ask to quit`;
        await tapObject(page, 'Canvas/QuitWindow/No');
        await page.waitForTimeout(300);
        if (await quitAsked(page, viewport)) return `No left the quit confirmation open after ${how}`;
      }

      await tapObject(page, 'Canvas/MenuButton');
      await page.waitForTimeout(900);
      await tapObject(page, 'Canvas/MenuWindow/Save', {touch: true});
      await waitFor(page, () => window.vexa.where('Canvas/MenuWindow/Saved') !== null, null, 5000);
      const record = await page.evaluate(() => JSON.parse(localStorage.getItem('vexa.store')));
      if (!record || record.values.vexaflag147 !== 1) return `the save is not in localStorage: ${JSON.stringify(record)}`;

      // The share: the canvas as a PNG, shared or (headless) downloaded.
      const download = page.waitForEvent('download', {timeout: 5000});
      await tapObject(page, 'Canvas/MenuWindow/Share');
      const file = await download;
      const shares = await page.evaluate(() => window.vexaStats.shares);
      if (file.suggestedFilename() !== 'vexa.png' || shares.length !== 1 || shares[0].bytes < 1000)
        return `the share gave ${file.suggestedFilename()}, ${JSON.stringify(shares)}`;

      // The tab reloaded: the saved game is still there and continues.
      await page.reload();
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
      if (await page.evaluate(() => window.vexa.flag(147)) !== 0) return 'flags were set before continuing';
      await tapObject(page, 'Canvas/Continue');
      await waitFor(page, () => window.vexa.scene() === 'vexaroom1', null);
      await page.waitForTimeout(300);
      const flags = await page.evaluate(() => [147, 148, 110].map(n => window.vexa.flag(n)));
      if (flags.join() !== '1,1,0') return `after continuing flags 147, 148, 110 are ${flags}, not 1,1,0`;
      if (errors.length) return `errors in the page: ${errors.join('; ')}`;
      return null;
    } finally {
      await context.close();
    }
  });
}

// The back key on the title and in a game asks to quit; Yes goes back to the page the
// player came from.
async function backLeaves(browser, url) {
  await check('page.back_asks_to_quit_and_yes_leaves', async () => {
    const viewport = {width: 270, height: 480};
    const context = await localContext(browser, {viewport});
    try {
      const page = await context.newPage();
      await page.goto(`${url}sw.js`);
      await page.goto(url);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
      await page.keyboard.press('Escape');
      await page.waitForTimeout(300);
      if (!(await quitAsked(page, viewport))) return 'Escape on the title did not ask to quit';
      await tapObject(page, 'Canvas/QuitWindow/QuitNo');
      await page.waitForTimeout(600);
      await page.goBack();
      await page.waitForTimeout(300);
      if (!page.url().startsWith(url) || !(await quitAsked(page, viewport))) return `the browser's back on the title did not ask to quit (at ${page.url()})`;
      const seen = new Promise(done => page.once('framenavigated', done));
      await tapObject(page, 'Canvas/QuitWindow/QuitYes');
      await Promise.race([seen, page.waitForTimeout(5000)]);
      await page.waitForTimeout(300);
      if (page.url() !== `${url}sw.js`) return `Yes did not leave the page: at ${page.url()}`;
      return null;
    } finally {
      await context.close();
    }
  });
}

// --- progress kept without the menu's save ---------------------------------------------

// What the tab's localStorage holds for a flag: 1, 0, or null before any save.
const stored = (page, n) => page.evaluate(k => {
  const record = JSON.parse(localStorage.getItem('vexa.store') || 'null');
  return record ? record.values[`vexaflag${String(k).padStart(3, '0')}`] ?? null : null;
}, n);

async function hiddenThenReloaded(browser, url) {
  await check('page.progress_kept_when_hidden_then_reloaded', async () => {
    const viewport = {width: 270, height: 480};
    const context = await localContext(browser, {viewport});
    try {
      const page = await context.newPage();
      await page.goto(url);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
      await tapObject(page, 'Canvas/NewGame');
      await waitFor(page, () => window.vexa.scene() === 'vexaroom1', null);
      await page.waitForTimeout(1200);
      await closeAd(page, viewport);
      await tapObject(page, 'Canvas/StoryWindow/Close');
      await page.waitForTimeout(900);
      await tapObject(page, 'Canvas/HowtoWindow/Close');
      await page.waitForTimeout(900);

      // A pickup is kept as it is made.
      if (!(await page.evaluate(() => window.vexa.call('MovesVexa', 'STAGE124')))) return 'no MovesVexa to show view 124';
      await tapObject(page, 'Canvas/PanelRooms/View124/BoilerKey');
      await waitFor(page, () => window.vexa.flag(3) === 1, null, 5000);
      await page.waitForTimeout(200);
      if (await stored(page, 3) !== 1) return `the pickup was not kept: vexaflag003 is ${await stored(page, 3)}`;

      // The music switched off is kept when the page is hidden.
      await tapObject(page, 'Canvas/PanelItems/ITEM3_1/Close');
      await tapObject(page, 'Canvas/MusicButton');
      await page.waitForTimeout(900);
      await tapObject(page, 'Canvas/BgmWindow/MusicOff');
      await waitFor(page, () => window.vexa.flag(149) === 1, null, 5000);
      await page.waitForTimeout(200);
      if (await stored(page, 149) !== 0) return `the music switch was written before the page was hidden (${await stored(page, 149)})`;
      await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      });
      if (await stored(page, 149) !== 1) return `hiding the page did not keep the music switch (${await stored(page, 149)})`;

      await page.reload();
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
      await tapObject(page, 'Canvas/Continue');
      await waitFor(page, () => window.vexa.scene() === 'vexaroom1', null);
      await page.waitForTimeout(300);
      const flags = await page.evaluate(() => [3, 82, 147, 149].map(n => window.vexa.flag(n)));
      if (flags.join() !== '1,1,1,1') return `after continuing flags 3, 82, 147, 149 are ${flags}, not 1,1,1,1`;
      return null;
    } finally {
      await context.close();
    }
  });
}

// --- pictures from the asset list -------------------------------------------------------

// A copy of the site with pictures and sounds: a person's file over a generated one, a
// generated one alone; every request is watched so that nothing missing is asked for.
async function pictures(browser, url, root) {
  await check('page.pictures_and_sounds_follow_the_asset_list', async () => {
    const context = await localContext(browser, {viewport: {width: 270, height: 480}});
    try {
      const page = await context.newPage();
      const misses = [];
      page.on('response', r => { if (r.status() >= 400) misses.push(`${r.status()} ${r.url()}`); });
      await page.goto(`${root}?scene=vexatitle`);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle' &&
        window.vexaStats.readyMs > 0, null);
      await page.waitForTimeout(300);
      // title_cover is red in the folder and green in generated/: the folder's wins.
      const centre = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const copy = document.createElement('canvas');
        copy.width = c.width; copy.height = c.height;
        const ctx = copy.getContext('2d');
        ctx.drawImage(c, 0, 0);
        return Array.from(ctx.getImageData(c.width >> 1, c.height >> 1, 1, 1).data.slice(0, 3));
      });
      if (!(centre[0] > 200 && centre[1] < 40 && centre[2] < 40)) return `the title cover's centre is ${centre}, not the folder's red picture`;
      if (misses.length) return `requests that failed: ${misses.join(', ')}`;

      // The title's music waits for the first tap, then loops; a button's click is heard.
      const before = await page.evaluate(() => window.vexa.audio());
      if (before.unlocked || before.playing) return `sound started before any tap: ${JSON.stringify(before)}`;
      await page.mouse.click(5, 5);
      await waitFor(page, () => window.vexa.audio().playing === 1, null, 5000);
      await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
      await tapObject(page, 'Canvas/MusicButton');
      await waitFor(page, () => window.vexa.audio().oneShots >= 1, null, 5000);
      if (misses.length) return `requests that failed: ${misses.join(', ')}`;
      return null;
    } finally {
      await context.close();
    }
  });
}

// A WAV file of a quiet 440 Hz tone.
function tone(seconds) {
  const rate = 8000, n = Math.round(rate * seconds);
  const b = Buffer.alloc(44 + n * 2);
  b.write('RIFF', 0); b.writeUInt32LE(36 + n * 2, 4); b.write('WAVEfmt ', 8);
  b.writeUInt32LE(16, 16); b.writeUInt16LE(1, 20); b.writeUInt16LE(1, 22);
  b.writeUInt32LE(rate, 24); b.writeUInt32LE(rate * 2, 28); b.writeUInt16LE(2, 32);
  b.writeUInt16LE(16, 34); b.write('data', 36); b.writeUInt32LE(n * 2, 40);
  for (let i = 0; i < n; i++) b.writeInt16LE(Math.round(3000 * Math.sin(2 * Math.PI * 440 * i / rate)), 44 + i * 2);
  return b;
}

function siteWithPictures() {
  const dir = mkdtempSync(join(tmpdir(), 'vexa-web-site-'));
  cpSync(site, dir, {recursive: true});
  const svg = colour => `<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><rect width="1080" height="1920" fill="${colour}"/></svg>`;
  mkdirSync(join(dir, 'assets/pictures/generated'), {recursive: true});
  writeFileSync(join(dir, 'assets/pictures/title_cover.svg'), svg('#ff0000'));
  writeFileSync(join(dir, 'assets/pictures/generated/title_cover.svg'), svg('#00ff00'));
  writeFileSync(join(dir, 'assets/pictures/generated/music_button.svg'), svg('#0000ff'));
  mkdirSync(join(dir, 'assets/sounds/generated'), {recursive: true});
  writeFileSync(join(dir, 'assets/sounds/generated/bgm_title.wav'), tone(0.5));
  writeFileSync(join(dir, 'assets/sounds/se08.wav'), tone(0.1));
  writeFileSync(assetListFile(dir), JSON.stringify([
    'assets/pictures/generated/music_button.svg', 'assets/pictures/generated/title_cover.svg',
    'assets/pictures/title_cover.svg', 'assets/sounds/generated/bgm_title.wav',
    'assets/sounds/se08.wav']));
  return dir;
}

// --- a broken save --------------------------------------------------------------------

async function brokenSave(browser, url) {
  await check('page.a_broken_save_is_kept_aside', async () => {
    const context = await localContext(browser);
    try {
      await context.addInitScript(() => {
        if (!sessionStorage.getItem('seeded')) {
          localStorage.setItem('vexa.store', '{"format":"vexa-store","version":1,"values":{"vexaflag1":"x"}');
          sessionStorage.setItem('seeded', '1');
        }
      });
      const page = await context.newPage();
      const lines = [];
      page.on('console', m => lines.push(m.text()));
      await page.goto(url);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      const kept = await page.evaluate(() => localStorage.getItem('vexa.store.broken'));
      if (!kept || !kept.includes('"vexaflag1":"x"')) return `the broken record was not kept aside: ${kept}`;
      if (!lines.some(l => l.includes('kept as vexa.store.broken'))) return 'the broken record was not reported';
      return null;
    } finally {
      await context.close();
    }
  });

  // A browser that keeps nothing for the page: the title says so before the player plays.
  await check('page.a_browser_that_refuses_storage_is_told_at_the_title', async () => {
    const context = await localContext(browser);
    try {
      await context.addInitScript(() => {
        Storage.prototype.setItem = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
      });
      const page = await context.newPage();
      await page.goto(url);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      await page.waitForTimeout(300);
      if (!(await page.evaluate(() => window.vexa.where('Canvas/SavingOff/Reason/BrowserRefuses'))))
        return 'the title does not say that this browser does not allow saving';
      return null;
    } finally {
      await context.close();
    }
  });

  // A record with a NUL byte in it is kept aside whole, not cut at the NUL.
  await check('page.a_broken_save_with_a_nul_is_kept_aside_whole', async () => {
    const broken = '{"format":"vexa-store",\u0000"version":1,"values":{}} and after';
    const context = await localContext(browser);
    try {
      await context.addInitScript(text => {
        if (!sessionStorage.getItem('seeded')) {
          localStorage.setItem('vexa.store', text);
          sessionStorage.setItem('seeded', '1');
        }
      }, broken);
      const page = await context.newPage();
      await page.goto(url);
      await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
      const kept = await page.evaluate(() => localStorage.getItem('vexa.store.broken'));
      if (kept !== broken) return `the record kept aside differs: ${JSON.stringify(kept)}`;
      return null;
    } finally {
      await context.close();
    }
  });
}

// --- run --------------------------------------------------------------------------------

if (!existsSync(join(site, 'vexa-core.wasm'))) {
  console.error(`no web build in ${site}: build it with tools/web-build.sh`);
  process.exit(2);
}
const shots = join(resolve(site, '..'), 'screenshots');
mkdirSync(shots, {recursive: true});
const withPictures = siteWithPictures();
const standIns = siteWithStandIns(repo, site);
const {server, url} = await serveSite(site);
const second = await serveSite(withPictures);
const third = await serveSite(standIns.dir);
const browser = await openBrowser();
try {
  await Promise.all([
    runScripts(browser, url),
    playerWay(browser, url, shots),
    hiddenThenReloaded(browser, url),
    backLeaves(browser, url),
    pictures(browser, url, second.url),
    brokenSave(browser, url),
    picturesTests({check, browser, localContext, standInsUrl: third.url, url}),
    appTests({check, browser, localContext, url, tapObject, closeAd}),
    handTests({check, browser, localContext, url, tapObject, shots}),
    textAlignTests({check, browser, localContext, url, shots}),
    savesTests({check, browser, localContext, url, waitFor, tapObject, closeAd}),
    loadingTests({check, browser, site}),
    accessTests({check, browser, localContext, url}),
  ]);
} finally {
  await browser.close();
  server.close();
  second.server.close();
  third.server.close();
  rmSync(withPictures, {recursive: true, force: true});
  rmSync(standIns.dir, {recursive: true, force: true});
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
