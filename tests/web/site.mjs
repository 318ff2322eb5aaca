// The web game's site as `make serve-web` makes and serves it, for the tests: made from a web
// build by scripts/make_web_site.py and served by scripts/serve_web.py.
import { execFileSync, spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kRepo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// Debian's Python, whose brotli module makes the site's brotli copies.
const kPython = process.env.DEBIAN_PYTHON ?? '/usr/bin/python3';

// Makes the site that `make serve-web` serves from the web build's files in `build`, into `site`
// (scripts/make_web_site.py); its build's name.
export function makeSite(build, site) {
  const said = execFileSync(kPython, [path.join(kRepo, 'scripts/make_web_site.py'), build, site], { encoding: 'utf8' });
  return /build (\w+)/.exec(said)[1];
}

// Serves the site folder `site` as `make serve-web` does (scripts/serve_web.py) on a free
// 127.0.0.1 port, or without its compressed copies; resolves to {url, close}.
export function serve(site, { uncompressed = false } = {}) {
  const args = [path.join(kRepo, 'scripts/serve_web.py'), site, '--port', '0'];
  if (uncompressed) args.push('--uncompressed');
  const server = spawn(kPython, args, { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`serve_web.py ended (${code}) before serving: ${said}`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const address = /http:\/\/\S+\//.exec(said);
      if (!address) return;
      resolve({
        url: address[0],
        close: () => new Promise((done) => {
          server.removeAllListeners('exit');
          server.on('exit', done);
          server.kill();
        }),
      });
    });
  });
}
