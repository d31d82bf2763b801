// Makes the assembled site an installable app: icons from the app icon (rsvg-convert),
// the web app manifest, the game's name in each language in index.html (from the level's
// texts), and the service worker's list of files and version (a hash of them all, so that a
// new build replaces what an old one kept).
//   node web/tools/finish-site.mjs SITE_DIR SOURCE_DIR
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {join, relative} from 'node:path';

const [site, source] = process.argv.slice(2);
if (!site || !source) {
  console.error('usage: finish-site.mjs SITE_DIR SOURCE_DIR');
  process.exit(2);
}
const fail = message => {
  console.error(`finish-site: ${message}`);
  process.exit(1);
};

// --- icons -------------------------------------------------------------------------------

const iconFile = join(source, 'assets/pictures/generated/app_icon.svg');
const icon = readFileSync(iconFile, 'utf8');
const render = (svg, size, out) => {
  try {
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(site, out)], {input: svg});
  } catch (e) {
    fail(`${iconFile}: rsvg-convert cannot draw it at ${size} px (${e.message.split('\n')[0]}); apt-get install librsvg2-bin`);
  }
};
render(icon, 192, 'icon-192.png');
render(icon, 512, 'icon-512.png');
// A maskable icon is cut to any shape inside its middle 80 %: the icon drawn there, on its
// own background colour to the edges.
const open = icon.match(/<svg\b[^>]*>/);
const background = (icon.match(/<rect\b[^>]*\bfill="(#[0-9a-fA-F]{3,8})"/) || [])[1];
if (!open || !background) fail(`${iconFile}: no <svg> element or no background rectangle with a fill colour`);
const inner = icon.slice(open.index + open[0].length, icon.lastIndexOf('</svg>'));
const viewBox = (open[0].match(/viewBox="([^"]+)"/) || [])[1] || '0 0 512 512';
render(`<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
  `<rect width="512" height="512" fill="${background}"/>` +
  `<svg x="51.2" y="51.2" width="409.6" height="409.6" viewBox="${viewBox}">${inner}</svg></svg>`,
512, 'icon-maskable-512.png');

// --- the game's name ---------------------------------------------------------------------

// The signboard's first line is the bathhouse's name, which is the game's.
const textsFile = join(source, 'assets/level/texts.json');
const sign = (JSON.parse(readFileSync(textsFile, 'utf8')).texts || {})['writing.signboard'];
if (!sign || typeof sign.en !== 'string') fail(`${textsFile}: texts."writing.signboard".en is missing`);
const names = Object.fromEntries(Object.entries(sign).map(([lang, text]) => [lang, String(text).split('\n')[0].trim()]));
const name = names.en;

writeFileSync(join(site, 'manifest.webmanifest'), `${JSON.stringify({
  name, short_name: name, lang: 'en', id: './', start_url: './', scope: './',
  display: 'fullscreen', display_override: ['fullscreen', 'standalone'], orientation: 'portrait',
  background_color: '#000000', theme_color: '#000000',
  icons: [
    {src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any'},
    {src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any'},
    {src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable'},
  ],
}, null, 2)}\n`);

const indexFile = join(site, 'index.html');
const names_json = JSON.stringify(names).replace(/</g, '\\u003c');
const index = readFileSync(indexFile, 'utf8')
  .replace(/(<script type="application\/json" id="game-names">)[^<]*(<\/script>)/, `$1${names_json}$2`);
if (!index.includes(names_json)) fail(`${indexFile}: no <script id="game-names"> to fill`);
writeFileSync(indexFile, index);

// --- the service worker ------------------------------------------------------------------

const files = dir => readdirSync(dir).flatMap(f => {
  const path = join(dir, f);
  return statSync(path).isDirectory() ? files(path) : [relative(site, path)];
});
const assets = JSON.parse(readFileSync(join(site, 'asset-files.json'), 'utf8'));
const shell = files(site).filter(f => !f.startsWith('assets/') && !f.startsWith('scripts/') && f !== 'sw.js').sort();
const hash = createHash('sha256');
for (const f of [...shell, ...assets]) hash.update(f).update(readFileSync(join(site, f)));
const version = hash.digest('hex').slice(0, 16);
const workerFile = join(site, 'sw.js');
const worker = readFileSync(workerFile, 'utf8');
const marker = /\/\* build \*\/ \{[^\n]*\};/;
if (!marker.test(worker)) fail(`${workerFile}: no "/* build */ {...};" line to fill`);
writeFileSync(workerFile, worker.replace(marker, () => `/* build */ ${JSON.stringify({version, shell, assets})};`));
console.log(`site finished: ${name}, build ${version}, ${shell.length} files and ${assets.length} assets kept offline`);
