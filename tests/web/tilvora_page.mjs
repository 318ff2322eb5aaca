// The web build in headless Chromium, as the browser test and the web figures use it: its site
// made and served as `make serve-web` serves it, Debian's Chromium on software WebGL, the page's
// protocol through window.tilvora.command, world points turned into the canvas's CSS pixels, and
// real touches through the DevTools protocol.
import fs from 'node:fs';
import { chromium } from 'playwright-core';

export { makeSite, serve } from './site.mjs';

// Headless Chromium drawing WebGL 2 in software (no GPU, no display).
function chromiumOptions() {
  const executablePath = process.env.CHROMIUM ?? '/usr/bin/chromium';
  if (!fs.existsSync(executablePath)) throw new Error(`no Chromium at ${executablePath} (scripts/setup_web.sh installs it)`);
  return {
    executablePath,
    headless: true,
    args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--use-angle=swiftshader', '--disable-dev-shm-usage'],
  };
}

export function launchChromium() {
  return chromium.launch(chromiumOptions());
}

// A phone held upright: 390 x 844 CSS pixels, a touch screen, `scale` device pixels a CSS pixel.
function phoneOptions(scale) {
  return {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: scale,
    isMobile: true,
    hasTouch: true,
  };
}

export function phoneContext(browser, scale, options = {}) {
  return browser.newContext({ ...phoneOptions(scale), ...options });
}

// The same phone in a Chromium of its own, on a profile kept in `folder` rather than an
// off-the-record one: Chromium offers to install a page only outside incognito.
export function phoneProfile(folder, scale) {
  return chromium.launchPersistentContext(folder, { ...chromiumOptions(), ...phoneOptions(scale) });
}

// The game's page in a context; the page's console errors are kept for the report.
export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('response', (response) => {
      if (response.status() >= 400) this.errors.push(`${response.status()} for ${response.url()}`);
    });
    page.on('requestfailed', (request) => this.errors.push(`${request.url()} failed: ${request.failure().errorText}`));
    page.on('console', (message) => {
      if (message.type() === 'error' && !message.text().startsWith('Failed to load resource'))
        this.errors.push(message.text());
    });
  }

  static async open(context, url) {
    const page = await context.newPage();
    const game = new GamePage(page, await context.newCDPSession(page));
    await game.load(url);
    return game;
  }

  // Navigates (or reloads) and waits for the first drawn frame.
  async load(url) {
    if (url) await this.page.goto(url);
    else await this.page.reload();
    await this.waitReady();
  }

  async waitReady() {
    await this.page.waitForFunction(() => window.tilvora && window.tilvora.ready, null, { timeout: 60000 });
    await this.page.evaluate(() => window.tilvora.ready);
  }

  // One protocol command; its answers parsed. A refused command throws with its error.
  async command(line) {
    const answers = await this.page.evaluate((l) => window.tilvora.command(l), line);
    const parsed = answers.map((answer) => JSON.parse(answer));
    const refused = parsed.find((answer) => answer.error !== undefined);
    if (refused) throw new Error(`"${line}" was refused: ${refused.error}`);
    return parsed;
  }

  async dump() {
    return (await this.command('dump'))[0];
  }

  async query(name) {
    const answer = (await this.command(`query ${name}`))[0];
    if (!answer.found) throw new Error(`no object named "${name}" in scene ${(await this.dump()).scene}`);
    return answer;
  }

  // Waits for `count` of the page's own animation frames.
  async frames(count) {
    await this.page.evaluate((n) => new Promise((resolve) => {
      const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
      next();
    }), count);
  }

  // Polls the state, a frame apart, until `done(state)` holds; the last state either way.
  async until(done, timeoutMs) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const state = await this.dump();
      if (done(state) || Date.now() > end) return state;
      await this.frames(2);
    }
  }

  // A world point of the scene's camera in the page's CSS pixels, as the canvas shows it.
  async screenPoint(world) {
    const camera = await this.query('Main Camera');
    const canvas = await this.page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { left: box.left, top: box.top, width: box.width, height: box.height };
    });
    const perUnit = canvas.height / 2 / camera.cameraSize;
    return {
      x: canvas.left + canvas.width / 2 + (world.x - camera.x) * perUnit,
      y: canvas.top + canvas.height / 2 - (world.y - camera.y) * perUnit,
    };
  }

  async objectPoint(name) {
    return this.screenPoint(await this.query(name));
  }

  async touch(type, point) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: point ? [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [],
    });
  }

  // A finger's tap on the named object: down for a frame, then lifted.
  async tap(name) {
    const at = await this.objectPoint(name);
    await this.touch('touchStart', at);
    await this.frames(1);
    await this.touch('touchEnd', null);
    await this.frames(3);
    return at;
  }

  // A finger held on the object named `name` until `done(state)` holds (polled a frame apart)
  // or `timeoutMs` pass, then lifted: the last state before lifting, and the sounds of what the
  // finger did (a move sounds a frame after it is made, so those of the frames just after the
  // lift are counted too).
  async holdUntil(name, done, timeoutMs) {
    const end = Date.now() + timeoutMs;
    await this.touch('touchStart', await this.objectPoint(name));
    const sounds = [];
    let state;
    for (;;) {
      state = await this.dump();
      sounds.push(...state.sounds);
      if (done(state) || Date.now() > end) break;
      await this.frames(1);
    }
    await this.touch('touchEnd', null);
    await this.frames(3);
    sounds.push(...(await this.dump()).sounds);
    return { state, sounds };
  }

  // A finger pressed at `from` (CSS pixels), moved to `to` in `moves` steps, a frame each, lifted.
  async drag(from, to, moves = 8) {
    await this.touch('touchStart', from);
    await this.frames(3);
    for (let i = 1; i <= moves; ++i) {
      const t = i / moves;
      await this.touch('touchMove', { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
      await this.frames(1);
    }
    await this.frames(2);
    await this.touch('touchEnd', null);
    await this.frames(4);
  }

  async timing() {
    return this.page.evaluate(() => ({ firstFrameMs: window.tilvora.firstFrameMs, frameMs: window.tilvora.frameMs }));
  }
}
