// A copy of the built site with a full-screen-sized stand-in SVG for every picture the
// scenes name that has no file yet (real art wins, by the usual rule), so that every view
// has pictures to fetch, decode and drop.
import {cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

// Where a built site keeps its list of assets: the name index.html gives it (the build's
// carries its content's hash), else the plain one.
export function assetListFile(dir) {
  const page = readFileSync(join(dir, 'index.html'), 'utf8');
  const files = page.match(/<script type="application\/json" id="site-files">([^<]*)<\/script>/);
  const names = files ? (JSON.parse(files[1]).names || {}) : {};
  return join(dir, names['asset-files.json'] || 'asset-files.json');
}

export function siteWithStandIns(repo, site) {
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
  // Each path with its address (the build's), or a list of paths.
  const read = JSON.parse(readFileSync(assetListFile(dir), 'utf8'));
  const addresses = Array.isArray(read) ? Object.fromEntries(read.map(p => [p, p])) : read;
  const listed = new Set(Object.keys(addresses));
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
    addresses[path] = path;
  }
  writeFileSync(assetListFile(dir), JSON.stringify(addresses));
  return {dir, pictures: names.size};
}

