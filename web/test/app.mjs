// The page as an app: installable (Chromium finds no installability errors, in a persistent
// profile as a phone's browser has), named and in the player's language, playable offline
// after one visit to both endings, and a note for a phone held sideways.
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {chromium} from 'playwright-core';
import {findChromium, kChromiumFlags} from './browser.mjs';
import {playInPage} from './play_in_page.mjs';

const repo = resolve(new URL('../..', import.meta.url).pathname);

const atTitle = page => page.waitForFunction(
  () => window.vexa && window.vexa.scene() === 'vexatitle' && window.vexa.where('Canvas/Kakushi') === null,
  null, {timeout: 30000, polling: 100});

export async function appTests({check, browser, localContext, url, tapObject, closeAd}) {
  const installable = check('page.installable_and_named', async () => {
    const profile = mkdtempSync(join(tmpdir(), 'vexa-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: findChromium(), headless: true, args: kChromiumFlags, viewport: {width: 390, height: 844},
    });
    try {
      const page = context.pages()[0] || await context.newPage();
      await page.goto(url);
      await atTitle(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await context.newCDPSession(page);
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      if (installabilityErrors.length) return `installability errors: ${JSON.stringify(installabilityErrors)}`;
      const {errors, data} = await cdp.send('Page.getAppManifest');
      if (errors.length) return `manifest errors: ${JSON.stringify(errors)}`;
      const manifest = JSON.parse(data);
      const icons = manifest.icons.map(i => `${i.sizes} ${i.purpose}`).join(', ');
      if (icons !== '192x192 any, 512x512 any, 512x512 maskable') return `the manifest's icons are ${icons}`;
      for (const icon of manifest.icons) {
        const size = await page.evaluate(async src => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return `${image.naturalWidth}x${image.naturalHeight}`;
        }, icon.src);
        if (size !== icon.sizes) return `${icon.src} is ${size}, not ${icon.sizes}`;
      }
      const named = await page.evaluate(() => [document.title, document.documentElement.lang]);
      if (named.join() !== 'Kogane-yu,en') return `the page is titled and tagged ${named}`;
      return null;
    } finally {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    }
  });

  // The player's language names the page and tags it.
  const languages = check('page.title_and_lang_follow_the_language', async () => {
    const seen = [];
    for (const [locale, want] of [['ja-JP', 'こがね湯,ja'], ['ko-KR', '코가네유,ko'], ['zh-TW', '黃金湯,zh-Hant'], ['fr-FR', 'Kogane-yu,en']]) {
      const context = await localContext(browser, {locale, serviceWorkers: 'block'});
      try {
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => window.vexa && window.vexa.scene() !== '', null, {timeout: 30000});
        const got = await page.evaluate(() => [document.title, document.documentElement.lang].join());
        if (got !== want) seen.push(`${locale}: ${got}, not ${want}`);
      } finally {
        await context.close();
      }
    }
    return seen.length ? seen.join('; ') : null;
  });

  // One visit until the service worker has kept every file, then the network cut; what it
  // could not keep, or null.
  const visitThenCut = async (page, context) => {
    await page.goto(url);
    await atTitle(page);
    await page.waitForFunction(() => window.vexaStats.kept, null, {timeout: 60000, polling: 200});
    const kept = await page.evaluate(() => window.vexaStats.kept);
    if (kept.missing) return `the service worker could not keep ${kept.missing} files`;
    await context.setOffline(true);
    return null;
  };

  // One visit with the title shown, then offline: a reload plays into the room and every
  // view's pictures are there.
  const offline = check('page.plays_offline_after_one_visit', async () => {
    const viewport = {width: 270, height: 480};
    const context = await localContext(browser, {viewport});
    try {
      const page = await context.newPage();
      const notKept = await visitThenCut(page, context);
      if (notKept) return notKept;
      await page.reload();
      await atTitle(page);
      await tapObject(page, 'Canvas/NewGame');
      await page.waitForFunction(() => window.vexa.scene() === 'vexaroom1', null, {timeout: 30000});
      await page.waitForTimeout(1200);
      await closeAd(page, viewport);
      await tapObject(page, 'Canvas/StoryWindow/Close');
      await page.waitForTimeout(900);
      await tapObject(page, 'Canvas/HowtoWindow/Close');
      await page.waitForTimeout(900);
      const unreadable = [];
      for (let v = 1; v <= 210; v++) {
        const frame = await page.evaluate(() => window.vexaStats.frames);
        if (!(await page.evaluate(o => window.vexa.call('MovesVexa', o), `STAGE${String(v).padStart(3, '0')}`))) continue;
        await page.waitForFunction(n => window.vexaStats.frames > n + 1, frame, {polling: 16});
        const drawn = await page.waitForFunction(() => window.vexa.pictureStates().every(s => s === 'ready' || s === 'missing'),
          null, {timeout: 5000, polling: 30}).then(() => true, () => false);
        if (!drawn) unreadable.push(`view ${v}: ${(await page.evaluate(() => window.vexa.pictureStates())).join(' ')}`);
      }
      if (unreadable.length) return `offline, pictures not drawn: ${unreadable.slice(0, 5).join('; ')}`;
      return null;
    } finally {
      await context.setOffline(false);
      await context.close();
    }
  });

  // One visit with the title shown, then the network cut: a reload plays the whole game to
  // each ending as a player would, every tap a real one, with every picture drawn and every
  // sound played on the way.
  const ending = n => check(`page.plays_offline_to_ending_${n}`, async () => {
    const viewport = {width: 270, height: 480};
    const context = await localContext(browser, {viewport});
    try {
      const page = await context.newPage();
      const notKept = await visitThenCut(page, context);
      if (notKept) return notKept;
      const errors = [];
      page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
      page.on('pageerror', e => errors.push(e.message));
      await page.reload();
      await page.waitForFunction(() => window.vexa && window.vexa.scene() !== '', null, {timeout: 30000, polling: 20});
      const played = await playInPage(page, repo, `walkthrough_ending${n}`);
      if (played.failed) return `the walkthrough failed offline:\n${played.report}`;
      if (played.problems.length) return `offline, ${played.problems.slice(0, 5).join('; ')}`;
      const sound = await page.evaluate(() => window.vexa.audio());
      if (!sound.unlocked || sound.oneShots < 10) return `sound was not heard on the way: ${JSON.stringify(sound)}`;
      if (sound.unplayable.length) return `sound clips that could not be played: ${sound.unplayable.slice(0, 5).join(', ')}`;
      if (errors.length) return `errors in the page: ${errors.slice(0, 5).join('; ')}`;
      return null;
    } finally {
      await context.setOffline(false);
      await context.close();
    }
  });

  // The note shows on a touch screen held sideways, not upright, not on a wide desktop.
  const turned = check('page.turn_your_phone_on_a_landscape_touch_screen', async () => {
    const seen = [];
    for (const [what, options, want] of [
      ['a phone held sideways', {viewport: {width: 844, height: 390}, hasTouch: true, isMobile: true}, true],
      ['a phone upright', {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true}, false],
      ['a wide desktop window', {viewport: {width: 1200, height: 700}}, false]]) {
      const context = await localContext(browser, {...options, serviceWorkers: 'block'});
      try {
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => window.vexa && window.vexa.scene() !== '', null, {timeout: 30000});
        const shown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
        if (shown !== want) seen.push(`${what}: the note is ${shown ? 'shown' : 'not shown'}`);
      } finally {
        await context.close();
      }
    }
    return seen.length ? seen.join('; ') : null;
  });
  await Promise.all([installable, languages, offline, ending(1), ending(2), turned]);
}
