// The page's pictures: a still screen decodes nothing on any view at pixel ratios 1 to 3
// (every picture has a file in this site, so each view fetches, sizes and drops), and a
// picture that failed to arrive is fetched again.

const kPhone = {width: 390, height: 844};

async function showView(page, view) {
  return page.evaluate(o => window.vexa.call('MovesVexa', o), `STAGE${String(view).padStart(3, '0')}`);
}

// Until nothing has been fetched or decoded for 250 ms (5 s at most: a page that keeps
// decoding is caught by what follows).
async function settle(page) {
  await page.evaluate(async () => {
    const began = performance.now();
    let last = window.vexa.pictures().decodes, since = performance.now();
    while (performance.now() - began < 5000) {
      await new Promise(r => setTimeout(r, 50));
      const p = window.vexa.pictures();
      if (p.decodes !== last || p.pending) { last = p.decodes; since = performance.now(); }
      else if (performance.now() - since >= 250) return;
    }
  });
}

export async function picturesTests({check, browser, localContext, standInsUrl, url}) {
  const still = ratio => check(`page.still_views_decode_nothing_at_ratio_${ratio}`, async () => {
    const context = await localContext(browser, {viewport: kPhone, deviceScaleFactor: ratio, serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await page.goto(`${standInsUrl}?scene=vexaroom1`);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexaroom1' && window.vexaStats.readyMs > 0,
        null, {timeout: 30000});
      const decoding = [];
      let views = 0;
      for (let v = 1; v <= 210; v++) {
        if (!(await showView(page, v))) continue;
        views++;
        await settle(page);
        const before = await page.evaluate(() => window.vexa.pictures().decodes);
        await page.waitForTimeout(300);
        const after = await page.evaluate(() => window.vexa.pictures());
        if (after.decodes !== before) decoding.push(`view ${v}: ${after.decodes - before}`);
        if (after.bytes > after.budget * 1.5) return `view ${v} holds ${after.bytes} bytes of pictures, budget ${after.budget}`;
      }
      if (views < 200) return `only ${views} views could be shown`;
      if (decoding.length) return `decodes in 300 ms while still on ${decoding.length} views: ${decoding.slice(0, 10).join(', ')}`;
      return null;
    } finally {
      await context.close();
    }
  });

  // The connection drops while a view is shown: its picture is a placeholder; the
  // connection back, it is fetched again and drawn. Shown again later, a picture that failed
  // is asked for again too.
  const retried = check('page.a_picture_that_failed_is_fetched_again', async () => {
    const context = await localContext(browser, {viewport: {width: 270, height: 480}, serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await page.goto(`${url}?scene=vexaroom1`);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexaroom1' && window.vexaStats.readyMs > 0,
        null, {timeout: 30000});
      await settle(page);
      // View 124 (the boiler key's) and view 60 are not among view 1's look-ahead.
      const failed = [];
      page.on('requestfailed', r => failed.push(r.url()));
      await context.setOffline(true);
      await showView(page, 124);
      await page.waitForFunction(() => window.vexa.pictureStates().includes('broken'), null, {timeout: 10000});
      await context.setOffline(false);
      await page.evaluate(() => window.dispatchEvent(new Event('online')));
      await settle(page);
      if (!failed.some(u => u.includes('view124'))) return `view 124's picture did not fail offline: ${failed}`;
      if ((await page.evaluate(() => window.vexa.pictureStates())).includes('broken'))
        return 'after the connection came back view 124 is still a placeholder';

      // One that fails while the page stays online is asked for again when shown anew.
      const target = u => u.pathname.includes('/view060.');
      await context.route(target, route => route.abort('connectionreset'));
      await showView(page, 60);
      await page.waitForFunction(() => window.vexa.pictureStates().includes('broken'), null, {timeout: 10000});
      await context.unroute(target);
      await showView(page, 1);
      await page.waitForTimeout(100);
      await showView(page, 60);
      await settle(page);
      if ((await page.evaluate(() => window.vexa.pictureStates())).includes('broken'))
        return 'a picture that failed was not fetched again when shown anew';
      return null;
    } finally {
      await context.close();
    }
  });
  await Promise.all([still(1), still(2), still(3), retried]);
}
