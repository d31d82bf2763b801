// Saves between tabs and a save the browser refuses: a tab that continues takes the newest
// record, which another tab wrote after this one read its own; a menu's save the browser
// refuses says so on screen.

export async function savesTests({check, browser, localContext, url, waitFor, tapObject, closeAd}) {
  const viewport = {width: 270, height: 480};
  const atTitle = async page => {
    await page.goto(url);
    await waitFor(page, () => window.vexa && window.vexa.scene() === 'vexatitle', null);
    await waitFor(page, () => window.vexa.where('Canvas/Kakushi') === null, null);
  };
  const intoRoom = async page => {
    await tapObject(page, 'Canvas/NewGame');
    await waitFor(page, () => window.vexa.scene() === 'vexaroom1', null);
    await page.waitForTimeout(1200);
    await closeAd(page, viewport);
    await tapObject(page, 'Canvas/StoryWindow/Close');
    await page.waitForTimeout(900);
    await tapObject(page, 'Canvas/HowtoWindow/Close');
    await page.waitForTimeout(900);
  };

  const twoTabs = check('page.continue_reads_what_another_tab_saved', async () => {
    const context = await localContext(browser, {viewport, serviceWorkers: 'block'});
    try {
      // The first tab has saved a game with the story read; the second opens on it.
      const first = await context.newPage();
      await atTitle(first);
      await intoRoom(first);
      await tapObject(first, 'Canvas/MenuButton');
      await first.waitForTimeout(900);
      await tapObject(first, 'Canvas/MenuWindow/Save');
      await waitFor(first, () => window.vexa.where('Canvas/MenuWindow/Saved') !== null, null, 5000);
      await tapObject(first, 'Canvas/MenuWindow/Close');
      await first.waitForTimeout(900);
      const second = await context.newPage();
      await atTitle(second);
      // The first tab goes on: the boiler key is picked up and kept.
      await first.bringToFront();
      if (!(await first.evaluate(() => window.vexa.call('MovesVexa', 'STAGE124')))) return 'no MovesVexa to show view 124';
      await tapObject(first, 'Canvas/PanelRooms/View124/BoilerKey');
      await waitFor(first, () => window.vexa.flag(3) === 1, null, 5000);
      await first.waitForTimeout(300);
      await first.close();
      // The second continues with the key.
      await second.bringToFront();
      await tapObject(second, 'Canvas/Continue');
      await waitFor(second, () => window.vexa.scene() === 'vexaroom1', null);
      await second.waitForTimeout(300);
      const flags = await second.evaluate(() => [3, 147].map(n => window.vexa.flag(n)));
      if (flags.join() !== '1,1') return `the second tab continued with flags 3, 147 at ${flags}, not 1,1`;
      return null;
    } finally {
      await context.close();
    }
  });

  const refused = check('page.a_refused_save_is_told_in_the_menu', async () => {
    const context = await localContext(browser, {viewport, serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await atTitle(page);
      await intoRoom(page);
      // The storage fills up.
      await page.evaluate(() => {
        Storage.prototype.setItem = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      });
      await tapObject(page, 'Canvas/MenuButton');
      await page.waitForTimeout(900);
      await tapObject(page, 'Canvas/MenuWindow/Save');
      await page.waitForTimeout(500);
      if (!(await page.evaluate(() => window.vexa.where('Canvas/MenuWindow/NotSaved/BrowserRefuses'))))
        return 'the menu does not say that the browser refused the save';
      if (await page.evaluate(() => window.vexa.where('Canvas/MenuWindow/Saved'))) return 'the menu says saved';
      return null;
    } finally {
      await context.close();
    }
  });
  await Promise.all([twoTabs, refused]);
}
