// Plays a play script in the page as a player would: each `tap PATH` is a real pointer tap
// on the object's centre on the canvas (a full-screen ad in the way is closed by its × first),
// `wait` lets that much of the game's time pass on the page's own clock and `frames` that
// many animation frames; the game plays every other step (expectations, calls) itself.
// After each tap the frame's pictures must all be drawn.

import {readFileSync} from 'node:fs';
import {join} from 'node:path';

const frames = page => page.evaluate(() => window.vexaStats.frames);

async function nextFrames(page, n) {
  const from = await frames(page);
  await page.waitForFunction(([f, k]) => window.vexaStats.frames >= f + k, [from, n], {polling: 16, timeout: 30000});
}

async function closeAdInTheWay(page) {
  const close = await page.evaluate(() => window.vexa.adClose());
  if (!close) return;
  await page.mouse.click(close.x, close.y);
  await page.waitForFunction(() => window.vexa.adClose() === null, null, {timeout: 5000, polling: 30});
  await nextFrames(page, 1);
}

// {failed, report, problems}: the script's failures and report, and what the page showed
// wrong on the way (a picture not drawn, a step the page cannot play).
export async function playInPage(page, repo, name) {
  const file = `scripts/${name}.play`;
  const loaded = await page.evaluate(([f, text]) => window.vexa.script.load(f, text), [file, readFileSync(join(repo, file), 'utf8')]);
  if (loaded.error) return {failed: 1, report: loaded.error, problems: []};
  const problems = [];
  let failed = 0;
  const at = step => `${name}.play:${step.line}`;
  for (let i = 0; i < loaded.steps.length; i++) {
    const step = loaded.steps[i];
    if (step.verb === 'tap' && step.words.length === 1) {
      const path = step.words[0];
      await closeAdInTheWay(page);
      const where = await page.waitForFunction(p => window.vexa.where(p), path, {timeout: 3000, polling: 30})
        .then(h => h.jsonValue(), () => null);
      if (!where) {
        problems.push(`${at(step)}: ${path} is not on screen to tap`);
        break;
      }
      await page.mouse.click(where.x, where.y);
      await nextFrames(page, 1);
      const drawn = await page.waitForFunction(() => window.vexa.pictureStates().every(s => s === 'ready' || s === 'missing'),
        null, {timeout: 5000, polling: 30}).then(() => true, () => false);
      if (!drawn) problems.push(`${at(step)}: after tapping ${path}, pictures ${(await page.evaluate(() => window.vexa.pictureStates())).join(' ')}`);
    } else if (step.verb === 'wait') {
      const until = await page.evaluate(s => window.vexa.time() + s, Number(step.words[0]));
      await page.waitForFunction(t => window.vexa.time() >= t - 0.001, until, {polling: 16, timeout: 120000});
    } else if (step.verb === 'frames') {
      await nextFrames(page, Number(step.words[0]));
    } else if (step.verb === 'tap') {
      problems.push(`${at(step)}: a tap on a point is not played in the page`);
      break;
    } else {
      // The first failure ends the play: what follows it would only fail in its wake.
      failed = await page.evaluate(s => window.vexa.script.run(s), i);
      if (failed) break;
    }
  }
  const report = await page.evaluate(() => window.vexa.script.report());
  return {failed, report, problems};
}
