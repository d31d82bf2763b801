// Texts written by hand: the letter in the player's language is drawn in the hand for its
// writing, fetched only when such a text is first drawn, and only that one hand.
const kPhone = {width: 390, height: 844};

export async function handTests({check, browser, localContext, url, tapObject, shots = null}) {
  return check('page.the_letter_is_written_in_the_hand_of_its_language', async () => {
    const seen = [];
    for (const [locale, hand] of [['en-US', 'Japanese'], ['ja-JP', 'Japanese'], ['ko-KR', 'Korean'], ['zh-TW', 'Chinese']]) {
      const context = await localContext(browser, {locale, viewport: kPhone, serviceWorkers: 'block'});
      try {
        const page = await context.newPage();
        const fetched = [];
        page.on('request', r => { if (r.url().includes('/assets/hand/')) fetched.push(r.url().split('/').pop()); });
        await page.goto(`${url}?scene=vexaroom1`);
        await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexaroom1' && window.vexaStats.readyMs > 0,
          null, {timeout: 30000});
        const hands = () => [...document.fonts].filter(f => f.family.includes('Vexa Hand') && f.status === 'loaded')
          .map(f => f.family.replace(/"/g, ''));
        // The story window is up, in the interface font: no hand is fetched for it.
        if ((await page.evaluate(hands)).length || fetched.length) seen.push(`${locale}: a hand came before any hand text`);
        for (const window of ['StoryWindow', 'HowtoWindow']) {
          await tapObject(page, `Canvas/${window}/Close`);
          await page.waitForTimeout(900);
        }
        await page.evaluate(() => window.vexa.call('MovesVexa', 'STAGE103'));
        await page.waitForFunction(f => [...document.fonts].some(x => x.family.replace(/"/g, '') === f && x.status === 'loaded'),
          `Vexa Hand ${hand}`, {timeout: 10000}).catch(() => {});
        const got = await page.evaluate(hands);
        if (got.join() !== `Vexa Hand ${hand}`) seen.push(`${locale}: hands ${got.join() || 'none'}, not Vexa Hand ${hand}`);
        if (fetched.length !== 1) seen.push(`${locale}: fetched ${fetched.join() || 'no hand'}`);
        if (shots) {
          await page.waitForTimeout(300);
          await page.screenshot({path: `${shots}/letter-${locale}.png`});
        }
      } finally {
        await context.close();
      }
    }
    return seen.length ? seen.join('; ') : null;
  });
}
