// Makes the assembled site an installable app that loads fast: icons from the app icon
// (rsvg-convert), the web app manifest, the game's name in each language in index.html (from
// the level's texts), content-hashed names, precompressed files, and the service worker's
// list of files and version (a hash of them all, so that a new build replaces what an old
// one kept).
//   node web/tools/finish-site.mjs SITE_DIR SOURCE_DIR
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {copyFileSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {join, relative} from 'node:path';
import zlib, {brotliCompressSync, gzipSync} from 'node:zlib';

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

// --- content-hashed names -----------------------------------------------------------------

const files = dir => readdirSync(dir).flatMap(f => {
  const path = join(dir, f);
  return statSync(path).isDirectory() ? files(path) : [relative(site, path)];
});
// What an earlier build left beside the page (assemble.cmake lays the assets out afresh).
for (const f of readdirSync(site))
  if (/\.[0-9a-f]{12}\.\w+$|\.(br|gz)$/.test(f)) rmSync(join(site, f));

// Everything but the page itself and the service worker gets a name that carries its
// content's hash, served as never changing: the core, the page's modules and style, the
// manifest and its icons, the list of assets, every picture and sound. index.html names the
// page's files (and, in <script id="site-files">, the ones the page fetches itself);
// asset-files.json maps each asset's path (the game's file system keeps the plain one) to
// its address. The linker's outputs stay under their plain names too, for the build and
// the figures; the page's own plain files go.
const hashOf = bytes => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const hashedName = (path, bytes) => {
  const dot = path.lastIndexOf('.');
  return `${path.slice(0, dot)}.${hashOf(bytes)}${path.slice(dot)}`;
};
const hashed = path => hashedName(path, readFileSync(join(site, path)));
const renamed = {};
const sizes = {};
for (const f of ['vexa-core.js', 'vexa-core.wasm', 'vexa-core.data']) {
  renamed[f] = hashed(f);
  copyFileSync(join(site, f), join(site, renamed[f]));
  sizes[renamed[f]] = statSync(join(site, f)).size;
}
const core = new Set(Object.values(renamed));
const listed = JSON.parse(readFileSync(join(site, 'asset-files.json'), 'utf8'));
if (!Array.isArray(listed)) fail(`${join(site, 'asset-files.json')}: not the list that web/assemble.cmake writes`);
const assets = {};
for (const path of listed) {
  assets[path] = hashed(path);
  renameSync(join(site, path), join(site, assets[path]));
}
writeFileSync(join(site, 'asset-files.json'), `${JSON.stringify(assets, null, 1)}\n`);

// A file renamed for its content, which first names the files it refers to by their new
// names (a module its imports, the manifest its icons): those are renamed before it.
const rename = (file, text) => {
  if (text !== undefined) writeFileSync(join(site, file), text);
  renamed[file] = hashed(file);
  renameSync(join(site, file), join(site, renamed[file]));
};
const refersTo = text => Object.entries(renamed).reduce((t, [plain, named]) =>
  t.replace(new RegExp(`(["'])(\\./)?${plain.replace(/[.]/g, '\\.')}\\1`, 'g'), `$1$2${named}$1`), text);
for (const icon of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'asset-files.json', 'vexa.css']) rename(icon);
rename('manifest.webmanifest', refersTo(readFileSync(join(site, 'manifest.webmanifest'), 'utf8')));
const kNotModules = new Set(['sw.js', 'vexa-core.js']);
const modules = new Map(readdirSync(site).filter(f => f.endsWith('.js') && !kNotModules.has(f) && !(f in renamed) && !core.has(f))
  .map(f => [f, readFileSync(join(site, f), 'utf8')]));
const importsOf = text => [...text.matchAll(/\bfrom\s+['"]\.\/([\w.-]+\.js)['"]|\bimport\s*\(\s*['"]\.\/([\w.-]+\.js)['"]/g)].map(m => m[1] || m[2]);
while (modules.size) {
  const ready = [...modules].filter(([, text]) => importsOf(text).every(f => f in renamed));
  if (!ready.length) fail(`the page's modules ${[...modules.keys()].join(', ')} import each other in a circle, or a file that is not there`);
  for (const [f, text] of ready) {
    rename(f, text.replace(/(\bfrom\s+|\bimport\s*\(\s*)(['"])\.\/([\w.-]+\.js)\2/g, (_, how, q, name) => `${how}${q}./${renamed[name]}${q}`));
    modules.delete(f);
  }
}
let page = refersTo(readFileSync(indexFile, 'utf8'));
const plainLeft = Object.keys(renamed).filter(f => new RegExp(`["']${f.replace(/[.]/g, '\\.')}["']`).test(page));
if (plainLeft.length) fail(`${indexFile}: still names ${plainLeft.join(', ')} by the plain name`);
page = page.replace(/(<script type="application\/json" id="site-files">)[^<]*(<\/script>)/,
  `$1${JSON.stringify({names: renamed, sizes})}$2`);
if (!page.includes(renamed['vexa-core.wasm'])) fail(`${indexFile}: no <script id="site-files"> to fill`);
writeFileSync(indexFile, page);

// --- precompressed files -----------------------------------------------------------------

// Every text-like file also as .gz and .br beside it, which web/tools/serve.mjs sends to a
// browser that takes them (the pictures' SVG among them; OGG, PNG and WAV are left be).
const kCompressed = /\.(html|js|css|json|webmanifest|wasm|data|svg|play)$/;
let plainBytes = 0, brBytes = 0;
for (const f of files(site)) {
  if (!kCompressed.test(f) || f in renamed) continue;
  const bytes = readFileSync(join(site, f));
  const br = brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
  const gz = gzipSync(bytes, {level: 9});
  writeFileSync(join(site, `${f}.br`), br);
  writeFileSync(join(site, `${f}.gz`), gz);
  plainBytes += bytes.length;
  brBytes += br.length;
}

// --- the service worker ------------------------------------------------------------------

const shell = files(site).filter(f => !f.startsWith('assets/') && !f.startsWith('scripts/') && f !== 'sw.js' &&
  !(f in renamed) && !/\.(br|gz)$/.test(f)).sort();
const kept = Object.values(assets).sort();
const version = createHash('sha256').update(JSON.stringify([shell.map(f => [f, hashOf(readFileSync(join(site, f)))]), kept])).digest('hex').slice(0, 16);
const workerFile = join(site, 'sw.js');
const worker = readFileSync(workerFile, 'utf8');
const marker = /\/\* build \*\/ \{[^\n]*\};/;
if (!marker.test(worker)) fail(`${workerFile}: no "/* build */ {...};" line to fill`);
writeFileSync(workerFile, worker.replace(marker, () => `/* build */ ${JSON.stringify({version, shell, assets: kept})};`));
for (const ext of ['br', 'gz']) writeFileSync(join(site, `sw.js.${ext}`), ext === 'br' ? brotliCompressSync(readFileSync(workerFile)) : gzipSync(readFileSync(workerFile), {level: 9}));
console.log(`site finished: ${name}, build ${version}, ${shell.length} files and ${kept.length} assets kept offline, ` +
  `${(plainBytes / 1024).toFixed(0)} KB of text ${(brBytes / 1024).toFixed(0)} KB in brotli`);
