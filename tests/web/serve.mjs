// Serves the browser's site as a school's web server would: each file with its type, and the
// precompressed copy that scripts/web writes beside a file (.br, .gz) when the browser takes it.
//
//   node tests/web/serve.mjs SITE_DIR [PORT [OVERLAY_DIR]]
//
// Listens on 127.0.0.1 only, on PORT (8080 by default; 0 picks a free one). A file in OVERLAY_DIR
// is served in place of the site's file of the same name, as a teacher's edit on the server.
// Prints "serving http://127.0.0.1:PORT/" once it listens, then, with VARELDO_SERVE_LOG set, a line
// "sent PATH BYTES ENCODING" for every file it sends. VARELDO_SERVE_MISSING names files, separated
// by commas, that the server answers as missing, as a site without them would.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const [site, port = '8080', overlay] = process.argv.slice(2);
const missing = (process.env.VARELDO_SERVE_MISSING ?? '').split(',').filter(Boolean);
if (!site) {
  console.error('usage: node serve.mjs SITE_DIR [PORT]');
  process.exit(2);
}
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ini': 'text/plain; charset=utf-8',
  '.lst': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

const server = createServer(async (request, response) => {
  try {
    const url = new URL(request.url, 'http://localhost');
    const relative = decodeURIComponent(url.pathname);
    let path = normalize(join(site, relative));
    if (!path.startsWith(normalize(site + sep)) && path !== normalize(site)) {
      response.writeHead(403).end();
      return;
    }
    if (overlay && await isFile(join(overlay, relative)))
      path = join(overlay, relative);
    if (missing.includes(relative.replace(/^\//, ''))) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    if (!(await isFile(path)))
      path = join(path, 'index.html');
    if (!(await isFile(path))) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const headers = { 'Content-Type': types[extname(path)] ?? 'application/octet-stream', 'Vary': 'Accept-Encoding' };
    const accepted = request.headers['accept-encoding'] ?? '';
    let body;
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepted.includes(encoding) && await isFile(path + suffix)) {
        headers['Content-Encoding'] = encoding;
        body = await readFile(path + suffix);
        break;
      }
    }
    body ??= await readFile(path);
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
    if (process.env.VARELDO_SERVE_LOG)
      console.log(`sent ${relative} ${body.length} ${headers['Content-Encoding'] ?? 'identity'}`);
  } catch (error) {
    response.writeHead(500).end(String(error));
  }
});
server.listen(Number(port), '127.0.0.1', () => console.log(`serving http://127.0.0.1:${server.address().port}/`));
