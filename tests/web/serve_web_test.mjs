// scripts/serve_web.py on a small site: the copy each browser accepts with its Content-Encoding,
// the caching of content-named files and of the rest, the uncompressed option, and nothing
// served from outside the site (nor the compressed copies under their own names).
//
//   node --test tests/web/serve_web_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { serve } from './site.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tilvora-serve-'));
const site = path.join(scratch, 'site');
const files = {
  'index.html': 'the page',
  'index.html.gz': 'the page, gzipped',
  'index.html.br': 'the page, brotli',
  'tilvora.0123456789ab.wasm': 'the code',
  'tilvora.0123456789ab.wasm.gz': 'the code, gzipped',
  'icons/icon-192.png': 'a picture',
};
for (const [name, content] of Object.entries(files)) {
  fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
  fs.writeFileSync(path.join(site, name), content);
}
fs.writeFileSync(path.join(scratch, 'secret.txt'), 'not the site');

// A request sent as it is written (no client tidying of the path, no decoding of the answer).
function get(url, requestPath, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    http.get({ host: '127.0.0.1', port: new URL(url).port, path: requestPath, headers }, (response) => {
      let body = '';
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    }).on('error', reject);
  });
}

const server = await serve(site);
const uncompressed = await serve(site, { uncompressed: true });
test.after(async () => {
  await server.close();
  await uncompressed.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

test('each browser gets the copy it accepts, named by Content-Encoding', async () => {
  const cases = [
    ['/', 'gzip, deflate, br', 'the page, brotli', 'br'],
    ['/index.html', 'gzip', 'the page, gzipped', 'gzip'],
    ['/index.html', 'br;q=0, gzip;q=0.5', 'the page, gzipped', 'gzip'],
    ['/index.html', 'identity', 'the page', undefined],
    ['/index.html', undefined, 'the page', undefined],
    ['/tilvora.0123456789ab.wasm', 'br, gzip', 'the code, gzipped', 'gzip'],
  ];
  for (const [where, accepted, body, encoding] of cases) {
    const answer = await get(server.url, where, accepted);
    const what = `${where} accepting ${accepted}`;
    assert.equal(answer.status, 200, what);
    assert.equal(answer.body, body, what);
    assert.equal(answer.headers['content-encoding'], encoding, what);
    assert.equal(answer.headers.vary, 'Accept-Encoding', what);
  }
});

test('content-named files are kept for good, the rest asked again', async () => {
  const cases = [
    ['/tilvora.0123456789ab.wasm', 'application/wasm', 'public, max-age=31536000, immutable'],
    ['/', 'text/html; charset=utf-8', 'no-cache'],
    ['/icons/icon-192.png', 'image/png', 'no-cache'],
  ];
  for (const [where, type, caching] of cases) {
    const answer = await get(server.url, where, 'gzip');
    assert.equal(answer.headers['content-type'], type, where);
    assert.equal(answer.headers['cache-control'], caching, where);
  }
  assert.equal((await get(server.url, '/icons/icon-192.png', 'gzip')).headers.vary, undefined);
});

test('served uncompressed, every file is itself', async () => {
  for (const where of ['/', '/tilvora.0123456789ab.wasm']) {
    const answer = await get(uncompressed.url, where, 'gzip, br');
    assert.equal(answer.headers['content-encoding'], undefined, where);
    assert.equal(answer.body, files[where === '/' ? 'index.html' : where.slice(1)], where);
  }
});

test('nothing outside the site, nor a compressed copy by its own name', async () => {
  for (const where of ['/../secret.txt', '/%2e%2e/secret.txt', '/icons/../../secret.txt', '/icons/%2E%2E/index.html',
                       '/index.html.gz', '/icons/', '/missing.js', '//etc/passwd']) {
    const answer = await get(server.url, where, 'gzip');
    assert.equal(answer.status, 404, where);
    assert.doesNotMatch(answer.body, /not the site/, where);
  }
});
