// Serves the built page on 127.0.0.1 only and prints its address.
//   node web/tools/serve.mjs [SITE_DIR] [PORT]      (defaults: build-web/site, 8080; 0 picks one)
import {createServer} from 'node:http';
import {createReadStream, statSync} from 'node:fs';
import {extname, join, normalize, resolve, sep} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ogg': 'audio/ogg', '.wav': 'audio/wav',
  '.play': 'text/plain; charset=utf-8', '.webmanifest': 'application/manifest+json', '.ttf': 'font/ttf', '.otf': 'font/otf',
};

const kHashed = /\.[0-9a-f]{12}\.\w+$/;

// Serves SITE_DIR: the build's precompressed files where the browser takes them, and
// content-hashed names cached for good.
export function serve(siteDir, port = 0) {
  const root = resolve(siteDir);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    let size = -1, modified = 0;
    try {
      if (file === root || file.startsWith(root + sep)) {
        const info = statSync(file);
        if (info.isFile()) { size = info.size; modified = info.mtimeMs; }
      }
    } catch (e) { /* not there */ }
    if (size < 0 || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404, {'content-type': 'text/plain'}).end('not found\n');
      return;
    }
    // The build's .br or .gz beside the file, to a browser that takes it (not one older
    // than the file: that was compressed from another text).
    const accepts = String(request.headers['accept-encoding'] || '');
    let sent = file, encoding = null;
    for (const [name, ext] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!new RegExp(`\\b${name}\\b`).test(accepts)) continue;
      try {
        const info = statSync(file + ext);
        if (info.isFile() && info.mtimeMs >= modified) { sent = file + ext; encoding = name; size = info.size; break; }
      } catch (e) { /* none */ }
    }
    const headers = {
      'content-type': types[extname(file)] || 'application/octet-stream',
      'content-length': size,
      // A name that carries its content's hash never changes; anything else is asked again.
      'cache-control': kHashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'vary': 'accept-encoding',
    };
    if (encoding) headers['content-encoding'] = encoding;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = process.argv[2] || 'build-web/site';
  const port = Number(process.argv[3] ?? 8080);
  try {
    statSync(join(site, 'index.html'));
  } catch (e) {
    console.error(`no page in ${site}: build it first with tools/web-build.sh`);
    process.exit(1);
  }
  const server = await serve(site, port);
  console.log(`serving ${resolve(site)} at http://127.0.0.1:${server.address().port}/`);
}
