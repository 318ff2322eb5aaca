// scripts/make_web_site.py on a small stand-in web build: the game's script and first package
// inside the page, the other game files named by their content and found by the page under those names, asked for
// at the top of its head, compressed copies that give the files back,
// a service worker told every file, and a build name that follows every input and only them.
//
//   node --test tests/web/make_web_site_test.mjs
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';
import { makeSite } from './site.mjs';

const kPage = '<!doctype html><html><head>\n<meta charset="utf-8">\n<title>Tilvora</title><style>p {}</style></head>\n' +
              '<body><script async type="text/javascript" src="tilvora.js"></script></body></html>\n';

function standInBuild(folder, changed = {}) {
  fs.mkdirSync(folder, { recursive: true });
  const files = {
    'index.html': kPage,
    'tilvora.js': 'var wasm = "tilvora.wasm", data = "tilvora.data";\n'.repeat(50),
    'tilvora.wasm': Buffer.alloc(4000, 7),
    // Every byte value, those a script's string cannot hold as they are among them.
    'tilvora.data': Buffer.concat([Buffer.from('a board of cells '.repeat(300)), Buffer.from([...Array(256).keys()])]),
    'tilvora_rest.js': 'var rest = "tilvora_rest.data";\n'.repeat(20),
    'tilvora_rest.data': 'a wall of bricks '.repeat(300),
    ...changed,
  };
  for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), content);
  return folder;
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tilvora-site-'));
test.after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const build = standInBuild(path.join(scratch, 'build'));
const site = path.join(scratch, 'site');
const buildName = makeSite(build, site);
const read = (name) => fs.readFileSync(path.join(site, name));

test('the game files are named by their content and the page finds them by those names', () => {
  const page = read('index.html').toString();
  const mapped = JSON.parse(/var tilvoraSite = (\{.*?\});<\/script>/.exec(page)[1]);
  assert.equal(mapped.build, buildName);
  for (const name of ['tilvora.wasm', 'tilvora_rest.js', 'tilvora_rest.data']) {
    const content = fs.readFileSync(path.join(build, name));
    const hash = crypto.createHash('sha256').update(content).digest('hex').slice(0, 12);
    const [stem, suffix] = name.split('.');
    assert.equal(mapped.files[name], `${stem}.${hash}.${suffix}`);
    assert.deepEqual(read(mapped.files[name]), content);
  }
});

// The page's first package read back as the page reads it (platform/web/shell.html).
function firstPackageOf(page) {
  const script = /<script>(var tilvoraFirstPackage = "[^"]*";)<\/script>/.exec(page)[1];
  const text = new Function(`${script} return tilvoraFirstPackage;`)();
  return Buffer.from([...text].map((character) => character.charCodeAt(0) & 0xff));
}

test('the first package is inside the page, byte for byte, and is no file of the site', () => {
  const page = read('index.html').toString();
  assert.deepEqual(firstPackageOf(page), fs.readFileSync(path.join(build, 'tilvora.data')));
  const mapped = JSON.parse(/var tilvoraSite = (\{.*?\});<\/script>/.exec(page)[1]);
  assert.equal(mapped.files['tilvora.data'], undefined);
  assert.ok(!fs.readdirSync(site).some((name) => /^tilvora\.\w+\.data/.test(name)));
});

test('the game\'s script is inside the page, in place of its tag, and is no file of the site', () => {
  const page = read('index.html').toString();
  const script = fs.readFileSync(path.join(build, 'tilvora.js'), 'utf8');
  assert.ok(page.includes(`<script>${script}</script></body>`));
  assert.doesNotMatch(page, /src="tilvora[.\w]*\.js"/);
  const mapped = JSON.parse(/var tilvoraSite = (\{.*?\});<\/script>/.exec(page)[1]);
  assert.equal(mapped.files['tilvora.js'], undefined);
  assert.ok(!fs.readdirSync(site).some((name) => /^tilvora\.\w+\.js/.test(name)));
});

test('every compressed copy gives its file back, and pictures are left as they are', () => {
  const names = fs.readdirSync(site, { recursive: true }).filter((name) => /\.(gz|br)$/.test(name));
  assert.ok(names.some((name) => name.endsWith('.wasm.gz')) && names.some((name) => name === 'index.html.gz'));
  for (const name of names) {
    const unpack = name.endsWith('.gz') ? zlib.gunzipSync : zlib.brotliDecompressSync;
    assert.deepEqual(unpack(read(name)), read(name.replace(/\.(gz|br)$/, '')), name);
  }
  assert.ok(!names.some((name) => name.includes('.png')));
});

test('the service worker keeps every file of the site under the build name', () => {
  const worker = read('service_worker.js').toString();
  const kept = JSON.parse(/^const kSite = (\{.*\});$/m.exec(worker)[1]);
  const files = fs.readdirSync(site, { recursive: true })
    .filter((name) => fs.statSync(path.join(site, name)).isFile() && !/\.(gz|br)$/.test(name) && name !== 'service_worker.js');
  assert.equal(kept.build, buildName);
  assert.deepEqual([...kept.files].sort(), files.map((name) => name.split(path.sep).join('/')).sort());
  assert.ok(kept.files.includes('manifest.webmanifest') && kept.files.includes('icons/icon-512.png'));
});

test('the page asks for the code at once, and the worker keeps the second package', () => {
  const page = read('index.html').toString();
  const mapped = JSON.parse(/var tilvoraSite = (\{.*?\});<\/script>/.exec(page)[1]);
  // First in the head, after its character set alone: nothing else the page reads holds them up.
  const top = '<head>\n<meta charset="utf-8">\n' + ['tilvora.wasm']
    .map((name) => `<link rel="preload" href="${mapped.files[name]}" as="fetch" crossorigin>\n`).join('') + '<title>';
  assert.ok(page.includes(top), page.slice(0, 400));
  assert.doesNotMatch(page, /rel="preload" href="tilvora_rest/);
  const kept = JSON.parse(/^const kSite = (\{.*\});$/m.exec(read('service_worker.js').toString())[1]);
  for (const name of ['tilvora.wasm', 'tilvora_rest.js', 'tilvora_rest.data']) assert.ok(kept.files.includes(mapped.files[name]), name);
});

test('the build name follows every input of the page, and nothing else', () => {
  const cases = [
    ['the same build again', {}, false],
    ['the page', { 'index.html': kPage.replace('<title>', '<meta name="x"><title>') }, true],
    ['the script', { 'tilvora.js': 'var wasm = "tilvora.wasm";\n' }, true],
    ['the code', { 'tilvora.wasm': Buffer.alloc(4000, 8) }, true],
    ['the assets', { 'tilvora.data': 'a board of bricks '.repeat(300) }, true],
  ];
  for (const [what, changed, differs] of cases) {
    const other = standInBuild(path.join(scratch, `build-${what.replace(/ /g, '-')}`), changed);
    const name = makeSite(other, path.join(scratch, 'other-site'));
    assert.equal(name !== buildName, differs, what);
  }
});

test('a build whose page does not load tilvora.js once, or whose script cannot stand inside the page, is refused', () => {
  const cases = [
    ['no-script-tag', { 'index.html': '<html><head></head><body></body></html>' }],
    ['two-script-tags', { 'index.html': kPage.replace('</body>', '<script src="tilvora.js"></script></body>') }],
    ['script-ends-element', { 'tilvora.js': 'var page = "</script><p>";\n' }],
    ['script-opens-comment', { 'tilvora.js': 'var page = "<!-- a note";\n' }],
  ];
  for (const [what, changed] of cases) {
    const broken = standInBuild(path.join(scratch, `broken-${what}`), changed);
    assert.throws(() => makeSite(broken, path.join(scratch, 'broken-site')), /does not load tilvora\.js once|cannot stand inside/, what);
  }
});
