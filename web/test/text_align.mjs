// Wrapped texts drawn as the desktop draws them: the story's two-line heading centred line
// by line on its band, the story itself read from one left edge.
const kScreen = {width: 540, height: 960};  // half the design's size: a design unit is half a pixel

// For each row of the box (design units), the first and last dark pixel, or null.
async function inkRows(page, png, [x, y, w, h]) {
  return page.evaluate(async ({b64, box}) => {
    const image = new Image();
    image.src = `data:image/png;base64,${b64}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.naturalWidth;
    c.height = image.naturalHeight;
    const ctx = c.getContext('2d');
    ctx.drawImage(image, 0, 0);
    const [bx, by, bw, bh] = box.map(v => Math.round(v / 2));
    const px = ctx.getImageData(bx, by, bw, bh).data;
    const rows = [];
    for (let r = 0; r < bh; r++) {
      let first = -1, last = -1;
      for (let i = 0; i < bw; i++) {
        const p = (r * bw + i) * 4;
        if (px[p] + px[p + 1] + px[p + 2] < 200) {
          if (first < 0) first = i;
          last = i;
        }
      }
      rows.push(first < 0 ? null : [bx + first, bx + last]);
    }
    return rows;
  }, {b64: png.toString('base64'), box: [x, y, w, h]});
}

// The rows' runs of ink, one a line of text.
function lines(rows) {
  const out = [];
  let line = null;
  for (const row of rows) {
    if (row && !line) out.push(line = []);
    if (row) line.push(row);
    else line = null;
  }
  return out;
}

export async function textAlignTests({check, browser, localContext, url, shots = null}) {
  return check('page.texts_are_aligned_as_on_the_desktop', async () => {
    const context = await localContext(browser, {viewport: kScreen, serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await page.goto(`${url}?scene=vexaroom1`);
      await page.waitForFunction(() => window.vexa && window.vexa.scene() === 'vexaroom1' && window.vexaStats.readyMs > 0,
        null, {timeout: 30000});
      await page.waitForTimeout(500);
      const png = await page.screenshot();
      if (shots) await page.screenshot({path: `${shots}/story.png`});
      const problems = [];
      // The heading's band is x 80-892 (its middle 486), y 78-290; inside its edge.
      const heading = lines(await inkRows(page, png, [100, 95, 770, 185]));
      if (heading.length !== 2) problems.push(`the heading has ${heading.length} lines, not 2`);
      for (const [k, line] of heading.entries()) {
        const middle = (Math.min(...line.map(([a]) => a)) + Math.max(...line.map(([, b]) => b))) / 2;
        if (Math.abs(middle - 243) > 4) problems.push(`heading line ${k + 1} is centred at ${middle.toFixed(1)}, not 243`);
      }
      // The story, in its box x 90-990, y 310-1610: most rows start at the lines' left edge.
      const rows = (await inkRows(page, png, [90, 310, 900, 1300])).filter(Boolean);
      const edge = Math.min(...rows.map(([a]) => a));
      const atEdge = rows.filter(([a]) => a <= edge + 4).length / rows.length;
      if (atEdge < 0.5) problems.push(`only ${Math.round(atEdge * 100)}% of the story's rows start at its left edge`);
      return problems.length ? problems.join('; ') : null;
    } finally {
      await context.close();
    }
  });
}
