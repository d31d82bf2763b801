// The page for keyboard and screen-reader players: a walk from the title into the room to a
// pickup with the keyboard alone, reading every name from Chromium's accessibility tree and
// the views' descriptions from the live region; and a screen reader's own focus and
// activation reaching the game through the mirrored buttons.

// The accessibility tree as a screen reader gets it: the buttons in order, which has the
// focus, and what the polite live region holds.
async function readTree(cdp) {
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const prop = (n, name) => n.properties?.find(p => p.name === name)?.value.value;
  const textOf = n => n.role?.value === 'StaticText' ? n.name.value
    : (n.childIds || []).map(c => byId.get(c)).filter(Boolean).map(textOf).join(' ');
  const shown = nodes.filter(n => !n.ignored);
  const buttons = shown.filter(n => n.role.value === 'button')
    .map(n => ({name: n.name?.value ?? '', focused: prop(n, 'focused') === true}));
  const region = shown.find(n => prop(n, 'live') === 'polite' && n.name?.value !== undefined &&
    textOf(n).trim() !== '' && !textOf(n).includes('Turn your phone'));
  const named = role => shown.filter(n => n.role.value === role).map(n => n.name?.value);
  return {buttons, focused: buttons.find(b => b.focused)?.name ?? null, said: region ? textOf(region) : '',
    images: named('image'), applications: named('application')};
}

export async function accessTests({check, browser, localContext, url}) {
  await check('page.keys_alone_walk_into_the_room_and_pick_up_an_item', async () => {
    const viewport = {width: 405, height: 720};
    const context = await localContext(browser, {viewport, deviceScaleFactor: 2, serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', e => errors.push(e.message));
      await page.goto(url);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexatitle' &&
        window.vexa.where('Canvas/Kakushi') === null, null, {timeout: 30000, polling: 100});
      const cdp = await context.newCDPSession(page);

      // Waits for a name among the buttons, then presses Tab until the browser's focus, as
      // the tree tells it, is on it. The focus never leaves the game's buttons on the way.
      const tabTo = async name => {
        let tree;
        for (let tries = 0; tries < 40; tries++) {
          tree = await readTree(cdp);
          if (tree.buttons.some(b => b.name === name)) break;
          await page.waitForTimeout(100);
        }
        const names = tree.buttons.map(b => b.name);
        if (!names.includes(name)) throw new Error(`no "${name}" in the tree: ${names.join(' | ')}`);
        for (let presses = 0; tree.focused !== name; presses++) {
          if (presses > names.length) throw new Error(`Tab never reached "${name}": at "${tree.focused}" of ${names.join(' | ')}`);
          await page.keyboard.press('Tab');
          tree = await readTree(cdp);
          if (tree.focused === null) throw new Error(`Tab took the focus out of the game (on the way to "${name}")`);
        }
      };
      const press = async (name, key = 'Enter') => {
        await tabTo(name);
        await page.keyboard.press(key);
        await page.waitForTimeout(250);
      };
      const hears = async (words, what) => {
        for (let tries = 0; tries < 30; tries++) {
          if ((await readTree(cdp)).said.includes(words)) return;
          await page.waitForTimeout(100);
        }
        throw new Error(`${what}: the live region says "${(await readTree(cdp)).said}", not "${words}"`);
      };

      const title = await readTree(cdp);
      if (!title.images.includes('Kogane-yu') || !title.applications.includes('Kogane-yu'))
        return `the canvas and the game are named ${JSON.stringify([title.images, title.applications])}`;
      if (title.buttons.some(b => !b.name)) return `a button without a name on the title: ${title.buttons.map(b => b.name).join(' | ')}`;
      await hears('The title screen', 'at the title');

      // The mirror lies over what it names, and follows the canvas when the window changes.
      for (const size of [viewport, {width: 600, height: 500}]) {
        await page.setViewportSize(size);
        await page.waitForTimeout(200);
        const [button, drawn] = await page.evaluate(() => {
          const b = [...document.querySelectorAll('#access button')].find(e => e.getAttribute('aria-label') === 'New game');
          const r = b.getBoundingClientRect();
          return [{x: r.left + r.width / 2, y: r.top + r.height / 2}, window.vexa.where('Canvas/NewGame')];
        });
        if (Math.abs(button.x - drawn.x) > 2 || Math.abs(button.y - drawn.y) > 2)
          return `at ${size.width} x ${size.height} the "New game" button is at ${JSON.stringify(button)}, drawn at ${JSON.stringify(drawn)}`;
      }
      await page.setViewportSize(viewport);

      await press('New game');
      await page.waitForFunction(() => window.vexa.scene() === 'vexaroom1', null, {timeout: 10000});
      await page.waitForTimeout(1200);  // the fader uncovers the scene
      // The new game's full-screen ad, the story and how to play each close by their Close.
      for (let windows = 0; windows < 3; windows++) {
        await press('Close');
        await page.waitForTimeout(700);
      }
      const inRoom = await readTree(cdp);
      if (inRoom.buttons.some(b => b.name === 'Close')) return `a window is still open: ${inRoom.buttons.map(b => b.name).join(' | ')}`;
      await hears('Changing room, north wall', 'in the room');

      // The right arrow key turns; the box's code from the calendar opens it.
      await page.keyboard.press('ArrowRight');
      await hears('Changing room, east wall', 'after the right arrow');
      await press('Lockers');
      await press('Grey box');
      await hears('a keypad', 'at the grey box');
      await press('1', ' ');  // Space taps as Enter does, once
      await hears('Display: 1---', 'after the first key of the code');
      for (const key of ['1', '2', '6', 'OK']) await press(key);
      await hears('reading glasses', 'once the box opens');
      await press('Reading glasses');
      if (await page.evaluate(() => window.vexa.flag(6)) !== 1) return 'the reading glasses were not picked up';
      // The bar names the slot by what it holds.
      await press('Close');
      const bar = await readTree(cdp);
      if (!bar.buttons.some(b => b.name.startsWith('Reading glasses'))) return `no slot names the glasses: ${bar.buttons.map(b => b.name).join(' | ')}`;
      if (errors.length) return `errors in the page: ${errors.join('; ')}`;
      return null;
    } finally {
      await context.close();
    }
  });

  // What a screen reader does with the elements: its own focus moves the game's, its
  // activation taps; a still screen leaves the mirror alone.
  await check('page.a_screen_readers_focus_and_activation_reach_the_game', async () => {
    const context = await localContext(browser, {viewport: {width: 405, height: 720}, serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexatitle' &&
        window.vexa.where('Canvas/Kakushi') === null, null, {timeout: 30000, polling: 100});
      const button = name => page.locator(`#access button[aria-label="${name}"]`);
      const changes = await page.evaluate(() => new Promise(done => {
        let n = 0;
        const watch = new MutationObserver(m => { n += m.length; });
        watch.observe(document.getElementById('access'), {subtree: true, childList: true, attributes: true});
        setTimeout(() => { watch.disconnect(); done(n); }, 500);
      }));
      if (changes) return `the mirror changed ${changes} times on a still title`;
      await button('Music').focus();
      await page.keyboard.press('Tab');
      const next = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
      if (next !== 'New game') return `Tab after the screen reader's focus on Music went to ${next}`;
      await button('New game').evaluate(b => b.click());
      await page.waitForFunction(() => window.vexa.scene() === 'vexaroom1', null, {timeout: 10000})
        .catch(() => { throw new Error('activating "New game" did not start a game'); });
      return null;
    } finally {
      await context.close();
    }
  });
}
