// The web build on a phone in headless Chromium, played with real touches: the terms at the
// first launch, the sound switch, an 8 x 8 game dragged to its end, what a reload keeps,
// Ascendo's on-screen controls and the daily game; then the site as an app: installable, played
// offline, and a new build reaching a returning player. A screenshot of every step goes to build-web/browser-test/,
// beside the site that the test makes from the build and serves as `make serve-web` does.
//
//   node tests/web/browser_test.mjs [WEB_BUILD]      (default build-web)
//
// Exits 1 naming every check that failed.
import fs from 'node:fs';
import path from 'node:path';
import { GamePage, launchChromium, makeSite, phoneContext, phoneProfile, serve } from './tilvora_page.mjs';
import { lostPictureSteps, safeAreaSteps, turnSteps } from './screen_shape_steps.mjs';
import { screenReaderSteps } from './screen_reader_steps.mjs';

const webBuild = path.resolve(process.argv[2] ?? 'build-web');
const shots = path.join(webBuild, 'browser-test');
for (const file of ['index.html', 'tilvora.js', 'tilvora.wasm', 'tilvora.data']) {
  if (!fs.existsSync(path.join(webBuild, file))) {
    console.error(`browser test: ${path.join(webBuild, file)} is missing (make web)`);
    process.exit(1);
  }
}
fs.rmSync(shots, { recursive: true, force: true });
fs.mkdirSync(shots, { recursive: true });
const site = path.join(shots, 'site');
makeSite(webBuild, site);

const failures = [];
const summary = [];
function check(ok, what) {
  if (!ok) failures.push(what);
  return ok;
}

// The first deals of the 8 x 8 game, queued for the random source: twice three turns of none,
// three 3 x 3 squares ("Bl_Tet_O_3" is 5 in the plain Classic table) and their colours. Four
// squares side by side leave no room on the board for a fifth, and the game ends.
const kSquareDeals = 'draws 0 0 0 5 5 5 1 2 3 0 0 0 5 5 5 4 5 6';
// The board cells that each square's middle cell covers, in order.
const kSquareMiddles = [[1, 1], [4, 1], [1, 4], [4, 4]];
// A dragged piece is held this many cells above the finger.
const kLift = 3.5;
// How long a check waits for the state it expects. The game gets there in a moment; the limit
// only keeps a broken game from holding the test up for ever, so it is generous for a loaded
// machine drawing WebGL in software.
const kPatienceMs = 30000;

let shotNumber = 0;
async function screenshot(game, name) {
  const file = path.join(shots, `${String(++shotNumber).padStart(2, '0')}-${name}.png`);
  await game.page.screenshot({ path: file });
  return file;
}

// Drags the tray's first piece by a finger so that its middle lands on board cell `cell`.
async function dragFirstTrayPiece(game, cell) {
  const before = (await game.dump()).block;
  const piece = before.tray[0];
  const slot = await game.query(`slot_${cell[0]}_${cell[1]}`);
  const from = await game.screenPoint(piece);
  const to = await game.screenPoint({ x: slot.x, y: slot.y - kLift });
  await game.drag(from, to);
  return game.until((state) => state.block && state.block.score > before.score, kPatienceMs);
}

async function phoneSteps(browser, url) {
  const context = await phoneContext(browser, 3);
  const game = await GamePage.open(context, url);

  // a. The first launch: the terms panel, agreed to with a tap.
  const hidden = await game.page.evaluate(() => {
    const loading = document.getElementById('loading');
    const message = document.getElementById('message');
    const shown = (element) => element && getComputedStyle(element).display !== 'none' &&
                               getComputedStyle(element).visibility !== 'hidden' && element.textContent.trim() !== '';
    return { loading: !loading || !shown(loading), message: message && shown(message) ? message.textContent : '' };
  });
  check(hidden.loading, 'a: the loading notice still shows after the first frame');
  check(hidden.message === '', `a: the page shows the message "${hidden.message}"`);
  let state = await game.dump();
  check(state.scene === 'MainMenu', `a: the first scene is ${state.scene}, not MainMenu`);
  check(state.settings.AgreeCount === undefined, 'a: a fresh browser already has an agreement');
  check((await game.query('Start_Game_Terms_Menu')).active, 'a: the terms panel does not show at the first launch');
  await screenshot(game, 'terms');
  await game.tap('b_agree_gr');
  state = await game.until((s) => s.settings.AgreeCount === 1, kPatienceMs);
  check(state.settings.AgreeCount === 1, 'a: the tap on "agree" stored no agreement');
  check(!(await game.query('Start_Game_Terms_Menu')).active, 'a: the terms panel stays after the tap on "agree"');
  await screenshot(game, 'agreed');

  // b. The sound, switched on with a tap on the speaker.
  check(!state.flags.isSound, 'b: the sound is on before the speaker was tapped');
  await game.tap('b_sound_gr');
  state = await game.until((s) => s.flags.isSound, kPatienceMs);
  check(state.flags.isSound, 'b: the tap on the speaker did not switch the sound on');
  check((await game.query('b_soundOn')).active && !(await game.query('b_soundOff')).active,
        'b: the speaker does not show the sound as on');
  // The sound output opens inside the player's touch, where every browser lets it play; the
  // game has played nothing yet.
  const outputs = await game.page.evaluate(() => Object.values(AL.contexts).map((c) => c.audioCtx.state));
  check(outputs.length === 1 && outputs[0] === 'running' && state.sounds.length === 0,
        `b: after the speaker tap the sound outputs are ${JSON.stringify(outputs)}, not one running`);
  await screenshot(game, 'sound-on');

  // c. An 8 x 8 game from its main menu button (Classic, the first launch's difficulty).
  await game.command(kSquareDeals);
  await game.tap('b_play_block_8_8_gr');
  state = await game.until((s) => s.scene === 'Block_8_8' && s.block && s.block.tray.length === 3, kPatienceMs);
  check(state.scene === 'Block_8_8', `c: the 8 x 8 button opened ${state.scene}`);
  if (!check(state.block && state.block.tray.length === 3, 'c: the 8 x 8 game dealt no tray')) return context;
  check(state.block.tray.every((p) => p.name === 'Bl_Tet_O_3'), 'c: the queued deal was not dealt');
  await screenshot(game, 'block-8x8');

  // d. A square dragged from the tray onto the board by a finger; the phone's vibrations are
  // watched from here on (the game looks the call up at each pulse).
  await game.page.evaluate(() => {
    const vibrate = navigator.vibrate ? navigator.vibrate.bind(navigator) : () => false;
    window.tilvoraPulses = [];
    navigator.vibrate = (pattern) => { window.tilvoraPulses.push(pattern); return vibrate(pattern); };
  });
  const pulses = () => game.page.evaluate(() => window.tilvoraPulses);
  state = await dragFirstTrayPiece(game, kSquareMiddles[0]);
  check(state.block.score > 0, `d: the score is ${state.block.score} after the first square`);
  const covered = [0, 1, 2].every((y) => [0, 1, 2].every((x) => state.board.cells[y][x] !== 0));
  check(covered, `d: the square does not cover cells (0..2, 0..2): ${JSON.stringify(state.board.cells.slice(0, 3))}`);
  check(state.sounds.includes('Block_move'), `d: the drop played ${JSON.stringify(state.sounds)}, no Block_move`);
  const placed = await pulses();
  check(JSON.stringify(placed) === '[15]', `d: the drop vibrated ${JSON.stringify(placed)}, not one 15 ms pulse`);
  summary.push(`d: score ${state.block.score} after one square`);
  await screenshot(game, 'block-dropped');

  // e. Three more squares by finger, then nothing fits: the game over screen follows.
  for (const cell of kSquareMiddles.slice(1)) state = await dragFirstTrayPiece(game, cell);
  const score = state.block ? state.block.score : -1;
  check(state.block && !state.block.running, 'e: the game goes on with no room for a square');
  state = await game.until((s) => s.scene === 'GameOver', kPatienceMs);
  if (!check(state.scene === 'GameOver', `e: no game over screen (scene ${state.scene})`)) return context;
  // The screen stores the best as it starts, after its first frame.
  state = await game.until((s) => s.settings.Block_8_8_HiScore !== undefined, kPatienceMs);
  check(state.settings.Block_8_8_HiScore === score, `e: the best is ${state.settings.Block_8_8_HiScore}, the score was ${score}`);
  const ended = await pulses();
  check(ended[ended.length - 1] === 120, `e: the game over vibrated ${JSON.stringify(ended)}, no 120 ms pulse last`);
  summary.push(`e: game over at ${score}, vibrations ${ended.join(" ")} ms`);
  await screenshot(game, 'game-over');

  // f. A reload keeps the agreement and the best.
  await game.load();
  state = await game.dump();
  check(state.scene === 'MainMenu', `f: the reload opened ${state.scene}`);
  check(state.settings.AgreeCount === 1, 'f: the reload lost the agreement');
  check(state.settings.Block_8_8_HiScore === score, `f: the best after the reload is ${state.settings.Block_8_8_HiScore}`);
  check(!(await game.query('Start_Game_Terms_Menu')).active, 'f: the terms panel shows again after the reload');
  const stored = await game.page.evaluate(() => Object.keys(localStorage));
  summary.push(`f: kept in localStorage: ${stored.join(', ')}`);
  await screenshot(game, 'reloaded');

  // f2. A game in progress survives a reload: a 10 x 10 game with one piece placed, reloaded,
  // is continued from the main menu's Continue button as it was, then left for the menu again.
  await game.command(kSquareDeals);
  await game.tap('b_play_block_10_10_gr');
  state = await game.until((s) => s.scene === 'Block_10_10' && s.block && s.block.tray.length === 3, kPatienceMs);
  state = await dragFirstTrayPiece(game, kSquareMiddles[0]);
  state = await game.until((s) => s.saved.Block_10_10 && s.saved.Block_10_10.score === s.block.score && s.block.movesCount > 0, kPatienceMs);
  check(state.saved.Block_10_10 !== undefined, `f2: the game in progress was not kept: ${JSON.stringify(state.saved)}`);
  const inProgress = state;
  await game.load();
  check((await game.query('b_continue_gr')).active, 'f2: the main menu offers no Continue after the reload');
  await screenshot(game, 'continue-offered');
  await game.tap('b_continue_gr');
  state = await game.until((s) => s.scene === 'Block_10_10' && s.block && s.block.movesCount > 0, kPatienceMs);
  const asItWas = (s) => JSON.stringify({ board: s.board, score: s.block.score, tray: s.block.tray });
  check(asItWas(state) === asItWas(inProgress),
        `f2: the continued game is not as it was: ${asItWas(inProgress)} -> ${asItWas(state)}`);
  await game.tap('b_home_gr');
  await game.tap('b_leave_gr');
  state = await game.until((s) => s.scene === 'MainMenu', kPatienceMs);
  check(state.scene === 'MainMenu', `f2: leaving the continued game opened ${state.scene}`);

  // g. Ascendo: its four on-screen buttons move and turn the rising piece. A finger held on a
  // side or up button moves the piece again and again, as far as the time it stays down, which
  // in real time is the machine's speed: so each button is held until the piece has moved, and
  // the exact steps of a press are counted by the headless tests, where time is exact.
  // The sound starts off at every launch, the reload's too; it is switched on again, since the
  // checks below listen for the moves' sounds.
  await game.tap('b_sound_gr');
  check((await game.until((s) => s.flags.isSound, kPatienceMs)).flags.isSound, 'g: the speaker did not switch the sound on');
  await game.command('draws 9 1 9 2');  // two lying four-cell pieces ("Bl_Tet_I_4")
  await game.tap('b_play_brickInv_gr');
  state = await game.until((s) => s.scene === 'BrickInv_12_18' && s.brick && s.brick.piece, kPatienceMs);
  if (!check(state.brick && state.brick.piece, `g: Ascendo shows no piece (scene ${state.scene})`)) return context;
  await screenshot(game, 'ascendo');
  const sideways = [
    ['button_left', (a, b) => b.x < a.x, 'left'],
    ['button_right', (a, b) => b.x > a.x, 'right'],
  ];
  for (const [button, moved, how] of sideways) {
    const before = (await game.dump()).brick.piece;
    const after = (await game.holdUntil(button, (s) => s.brick.piece && moved(before, s.brick.piece), kPatienceMs)).state.brick.piece;
    check(after && moved(before, after) && after.rotation === before.rotation,
          `g: holding ${button} did not move the piece ${how}: ${JSON.stringify(before)} -> ${JSON.stringify(after)}`);
  }
  // Pushed up off the entry row: lifted upright there, the piece would put a cell below the
  // board, and that turn is undone. A step the player asks for sounds and the timer's are
  // silent, so a sound tells that the button pushed, not the timer alone.
  const below = (await game.dump()).brick.piece;
  const lifted = (s) => s.brick.piece && s.brick.piece.y >= Math.max(1, below.y + 2);
  const push = await game.holdUntil('button_up', lifted, kPatienceMs);
  const pushed = push.state.brick.piece;
  check(lifted(push.state) && push.sounds.includes('Brick_move'),
        `g: holding button_up did not push the piece up: ${JSON.stringify(below)} -> ${JSON.stringify(pushed)}, sounds ${JSON.stringify(push.sounds)}`);
  // The turn acts as the finger lands, however long it stays: the lying piece stands upright.
  await game.tap('button_rotate');
  const turned = (await game.until((s) => s.brick.piece && s.brick.piece.rotation !== pushed.rotation, kPatienceMs)).brick.piece;
  const upright = turned && new Set(turned.minos.map(([x]) => x)).size === 1 &&
                  new Set(turned.minos.map(([, y]) => y)).size === turned.minos.length;
  check(upright, `g: button_rotate did not stand the piece upright: ${JSON.stringify(pushed)} -> ${JSON.stringify(turned)}`);
  await screenshot(game, 'ascendo-moved');
  check(game.errors.length === 0, `the page reported errors: ${game.errors.join(' | ')}`);
  return context;
}

// The browser's back (a phone's back gesture) is the game's back key: in a game it asks "Leave
// this game?" and the page stays, over the question it closes it; on the main menu, where a page
// offers no Quit, Escape asks nothing and the back leaves the page as a browser's back does.
async function backKey(browser, url) {
  const context = await phoneContext(browser, 1);
  const game = await GamePage.open(context, url);  // opened from a blank page, to go back to
  // Whether the named object is in the scene, once it is (or is not, `shown` false) or the wait ends.
  const waitShown = async (name, shown) => {
    const end = Date.now() + kPatienceMs;
    for (;;) {
      const found = (await game.command(`query ${name}`))[0].found;
      if (found === shown || Date.now() > end) return found;
      await game.frames(2);
    }
  };
  await game.tap('b_agree_gr');
  await game.tap('b_play_block_8_8_gr');
  await game.until((s) => s.scene === 'Block_8_8', kPatienceMs);
  await game.page.goBack();
  check(await waitShown('LeaveDialog(Clone)', true), 'back: the back during a game did not ask "Leave this game?"');
  check(game.page.url() === url && (await game.dump()).scene === 'Block_8_8',
        `back: the back during a game left it for ${game.page.url()}`);
  await screenshot(game, 'back-asks');
  await game.page.goBack();
  check(!(await waitShown('LeaveDialog(Clone)', false)) && game.page.url() === url,
        'back: a second back did not close the question, or left the page');
  await game.tap('b_home_gr');
  await game.tap('b_leave_gr');
  await game.until((s) => s.scene === 'MainMenu', kPatienceMs);
  await game.page.keyboard.press('Escape');
  await game.frames(4);
  check(!(await game.command('query QuitDialog(Clone)'))[0].found && game.page.url() === url,
        'back: Escape on the main menu of a page asked to quit, or left the page');
  await game.page.goBack();
  await game.page.waitForURL('about:blank', { timeout: kPatienceMs }).catch(() => {});
  check(game.page.url() === 'about:blank', `back: the back on the main menu stayed on ${game.page.url()}`);
  check(game.errors.length === 0, `back: the page reported errors: ${game.errors.join(' | ')}`);
  await context.close();
}

// The keyboard's menu keys reach the game and stay on the canvas: Tab shows the game's focus
// ring without moving the page's focus to the hidden buttons kept for screen readers, and
// neither Tab nor Space scrolls the page.
async function keysStayOnTheCanvas(browser, url) {
  const context = await phoneContext(browser, 1);
  const game = await GamePage.open(context, url);
  await game.tap('b_agree_gr');
  await game.page.keyboard.press('Tab');
  let ring = { found: false };
  for (const end = Date.now() + kPatienceMs; !ring.found && Date.now() < end; await game.frames(2))
    ring = (await game.command('query focus_ring'))[0];
  check(ring.found && ring.active, 'keys: Tab on the main menu showed no focus ring');
  await game.page.keyboard.press('Space');
  await game.frames(4);
  const page = await game.page.evaluate(() => ({ focused: document.activeElement.tagName, scrolled: window.scrollY }));
  check(page.focused !== 'BUTTON' && page.scrolled === 0,
        `keys: Tab and Space left the canvas (focus on ${page.focused}, scrolled ${page.scrolled} px)`);
  check(game.errors.length === 0, `keys: the page reported errors: ${game.errors.join(' | ')}`);
  await context.close();
}

// The daily game on a phone: the Daily button, its screen (a scene of the second package) and
// the date's game, dealt as the desktop deals it. The page's clock is set to a fixed date.
async function dailyGame(browser, url) {
  const context = await phoneContext(browser, 3);
  const game = await GamePage.open(context, url);
  await game.tap('b_agree_gr');
  await game.command('date 2027-01-04');
  await game.tap('b_daily_gr');
  let state = await game.until((s) => s.scene === 'Daily', kPatienceMs);
  if (!check(state.scene === 'Daily', `daily: the Daily button opened ${state.scene}`)) return context.close();
  check(state.labels.mode_text === '8 x 8 \u00b7 Plain \u00b7 Hard' && state.labels.result_text === 'Not played yet',
        `daily: the screen says "${state.labels.mode_text}", "${state.labels.result_text}"`);
  await screenshot(game, 'daily-screen');
  await game.tap('b_daily_play_gr');
  state = await game.until((s) => s.scene === 'Block_8_8' && s.block && s.block.tray.length === 3, kPatienceMs);
  const tray = state.block ? state.block.tray.map((p) => `${p.name}/${p.rotation}/${p.minos.map((m) => m[2])}`) : [];
  check(JSON.stringify(tray) === JSON.stringify(['Bl_Tet_I_2/270/2,2', 'Bl_Tet_X/90/6,6,6,6,6', 'Bl_Tet_J/90/3,3,3,3']),
        `daily: the daily game of 2027-01-04 dealt ${JSON.stringify(tray)}, not what the desktop deals`);
  check(state.daily && state.daily.playing === '2027-01-04', `daily: the game played is ${JSON.stringify(state.daily)}`);
  await screenshot(game, 'daily-game');
  check(game.errors.length === 0, `daily: the page reported errors: ${game.errors.join(' | ')}`);
  await context.close();
}

// The frame times at one device pixel a CSS pixel (software WebGL at 3 says more of the
// software renderer than of the game); reported, not judged.
async function timing(browser, url) {
  const context = await phoneContext(browser, 1);
  const game = await GamePage.open(context, url);
  await game.frames(90);
  const menu = await game.timing();
  summary.push(`timing at 1x: first frame ${menu.firstFrameMs.toFixed(0)} ms after navigation, ` +
               `${menu.frameMs.toFixed(2)} ms a frame on the main menu`);
  await context.close();
}

// The game's code that does not arrive (a flaky phone network; the first scene's files come
// inside the page): the page says so, naming it, instead of leaving its loading notice up for
// ever or blaming the browser.
async function missingAssets(browser, url) {
  const context = await phoneContext(browser, 1);
  const page = await context.newPage();
  await page.route('**/tilvora.*.wasm', (route) => route.fulfill({ status: 404, body: 'not found' }));
  await page.goto(url);
  const said = await page.waitForFunction(() => {
    const message = document.getElementById('message');
    return !message.hidden && message.textContent;
  }, null, { timeout: 20000 }).then((text) => text.jsonValue(), () => '');
  check(said.includes('could not load') && /tilvora\.\w+\.wasm did not arrive/.test(said),
        `h: with the code missing the page says "${said}"`);
  await context.close();
}

// The service worker that controls the page, once it is there.
async function serviceWorkerReady(game) {
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kPatienceMs });
}

// i. Chromium would install the page as an app: its manifest, icons and service worker pass its
// own check. Chromium offers no install off the record, so this phone has a profile of its own.
async function installable(url) {
  const profile = path.join(shots, 'profile');
  const context = await phoneProfile(profile, 1);
  try {
    const game = await GamePage.open(context, url);
    await serviceWorkerReady(game);
    const manifest = await game.cdp.send('Page.getAppManifest');
    check(manifest.errors.length === 0, `i: the manifest has errors: ${JSON.stringify(manifest.errors)}`);
    const { installabilityErrors } = await game.cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `i: Chromium would not install the page: ${JSON.stringify(installabilityErrors)}`);
    check(game.errors.length === 0, `i: the page reported errors: ${game.errors.join(' | ')}`);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// j. The second visit with the network off: the service worker answers every file, and the
// game reaches its main menu and plays a square into an 8 x 8 game.
async function offlineVisit(browser, url) {
  const context = await phoneContext(browser, 3);
  const first = await GamePage.open(context, url);
  await serviceWorkerReady(first);
  await first.page.close();
  await context.setOffline(true);
  const page = await context.newPage();
  const answers = [];
  page.on('response', (response) => answers.push(response));
  const game = new GamePage(page, await context.newCDPSession(page));
  await game.load(url);
  const fromNetwork = answers.filter((response) => !response.fromServiceWorker()).map((response) => response.url());
  check(answers.length > 0 && fromNetwork.length === 0, `j: offline, these came from elsewhere than the service worker: ${fromNetwork.join(', ')}`);
  let state = await game.dump();
  check(state.scene === 'MainMenu', `j: offline, the first scene is ${state.scene}`);
  await game.tap('b_agree_gr');
  await game.command(kSquareDeals);
  await game.tap('b_play_block_8_8_gr');
  state = await game.until((s) => s.scene === 'Block_8_8' && s.block && s.block.tray.length === 3, kPatienceMs);
  if (check(state.block && state.block.tray.length === 3, `j: offline, the 8 x 8 button opened ${state.scene} with no tray`)) {
    state = await dragFirstTrayPiece(game, kSquareMiddles[0]);
    check(state.block.score > 0, `j: offline, the score is ${state.block.score} after a square`);
  }
  await screenshot(game, 'offline-block-8x8');
  check(game.errors.length === 0, `j: the page reported errors: ${game.errors.join(' | ')}`);
  summary.push(`j: offline, ${answers.length} files answered by the service worker`);
  await context.close();
}

// How long a launch waits for the browser to find a new service worker before the next launch.
// The page's caches, once they are `wanted` (or the patience ends).
async function cachesBecome(game, wanted) {
  const end = Date.now() + kPatienceMs;
  for (;;) {
    const names = await game.page.evaluate(() => caches.keys());
    if (JSON.stringify(names) === JSON.stringify(wanted) || Date.now() > end) return names;
    await game.frames(10);
  }
}

// k. A new build served reaches a returning player at a next launch, and its service worker
// leaves no older build's cache. The site is made again into the served folder from the build's
// files with the page altered, so every hash but the game files' differs.
async function newBuildAtNextLaunch(browser, url) {
  const context = await phoneContext(browser, 1);
  let game = await GamePage.open(context, url);
  await serviceWorkerReady(game);
  const before = await game.page.evaluate(() => window.tilvora.build);
  const altered = path.join(shots, 'altered-build');
  fs.mkdirSync(altered);
  for (const file of ['tilvora.js', 'tilvora.wasm', 'tilvora.data', 'tilvora_rest.js', 'tilvora_rest.data'])
    fs.copyFileSync(path.join(webBuild, file), path.join(altered, file));
  const page = fs.readFileSync(path.join(webBuild, 'index.html'), 'utf8');
  fs.writeFileSync(path.join(altered, 'index.html'), page.replace('</head>', '<!-- the next build -->\n</head>'));
  const after = makeSite(altered, site);
  check(after !== before, `k: the altered build has the old name ${before}`);
  // The next launch still plays the build it kept, and keeps the new one meanwhile, in a cache
  // of its own, the old one deleted; the launch after it plays the new build.
  await game.page.close();
  game = await GamePage.open(context, url);
  const during = await game.page.evaluate(() => window.tilvora.build);
  const caches = await cachesBecome(game, [`tilvora-${after}`]);
  check(JSON.stringify(caches) === JSON.stringify([`tilvora-${after}`]), `k: the caches are ${JSON.stringify(caches)}`);
  await game.page.close();
  game = await GamePage.open(context, url);
  const shown = await game.page.evaluate(() => window.tilvora.build);
  check(shown === after, `k: the launch after the new build was kept plays build ${shown}, not ${after}`);
  check((await game.dump()).scene === 'MainMenu', 'k: the new build does not open its main menu');
  check(game.errors.length === 0, `k: the page reported errors: ${game.errors.join(' | ')}`);
  summary.push(`k: build ${before} -> ${after}: launch 2 played ${during} and kept the new one, launch 3 played ${shown}`);
  await screenshot(game, 'new-build');
  await context.close();
}

// A browser that will not keep the settings: a storage that is full at every write, and one the
// page may not touch at all. The game plays on, and the page says so once, in a small notice
// clear of the board, with why.
async function storageNotices(browser, url) {
  const cases = [
    { name: 'full', why: 'is full', breakStorage: () => {
        Storage.prototype.setItem = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      } },
    { name: 'refused', why: 'does not let this page store anything', breakStorage: () => {
        Object.defineProperty(window, 'localStorage', { configurable: true, get() { throw new DOMException('The operation is insecure.', 'SecurityError'); } });
      } },
  ];
  for (const c of cases) {
    const context = await phoneContext(browser, 1);
    await context.addInitScript(c.breakStorage);
    const game = await GamePage.open(context, url);
    await game.tap('b_agree_gr');
    const state = await game.until((s) => s.settings.AgreeCount === 1, kPatienceMs);
    check(state.settings.AgreeCount === 1, `storage ${c.name}: the agreement is not kept for the run`);
    const notice = await game.page.waitForFunction(() => {
      const element = document.getElementById('storage');
      return !element.hidden && { text: element.textContent, box: element.getBoundingClientRect().toJSON(),
                                  height: window.innerHeight, message: document.getElementById('message').hidden };
    }, null, { timeout: kPatienceMs }).then((handle) => handle.jsonValue()).catch(() => null);
    check(notice !== null, `storage ${c.name}: the page says nothing`);
    if (notice) {
      check(notice.text.includes('cannot be kept') && notice.text.includes(c.why),
            `storage ${c.name}: the notice says "${notice.text}"`);
      check(notice.box.height < notice.height * 0.12 && notice.box.top > notice.height * 0.75,
            `storage ${c.name}: the notice covers the game (${JSON.stringify(notice.box)})`);
      check(notice.message, `storage ${c.name}: the page shows its stopping message`);
    }
    await screenshot(game, `storage-${c.name}`);
    await context.close();
  }
}

const server = await serve(site);
const browser = await launchChromium();
const started = Date.now();
try {
  const context = await phoneSteps(browser, server.url);
  await context.close();
  await backKey(browser, server.url);
  await keysStayOnTheCanvas(browser, server.url);
  await storageNotices(browser, server.url);
  await dailyGame(browser, server.url);
  const shapeTools = { check, screenshot, summary, dragFirstTrayPiece, squareDeals: kSquareDeals, patienceMs: kPatienceMs };
  await turnSteps(browser, server.url, shapeTools);
  await safeAreaSteps(browser, server.url, shapeTools);
  await lostPictureSteps(browser, server.url, shapeTools);
  await screenReaderSteps(browser, server.url, shapeTools);
  await timing(browser, server.url);
  await missingAssets(browser, server.url);
  await installable(server.url);
  await offlineVisit(browser, server.url);
  await newBuildAtNextLaunch(browser, server.url);
} catch (error) {
  failures.push(`stopped: ${error.stack ?? error}`);
} finally {
  await browser.close();
  await server.close();
}
for (const line of summary) console.log(`browser test: ${line}`);
console.log(`browser test: ${shotNumber} screenshots in ${shots}, ${((Date.now() - started) / 1000).toFixed(0)} s`);
if (failures.length) {
  for (const failure of failures) console.error(`browser test: FAILED: ${failure}`);
  process.exit(1);
}
console.log('browser test: every check passed');
