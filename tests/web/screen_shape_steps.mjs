// The browser test's checks of the screen's shape on a phone: turned from portrait to landscape
// and back, launched sideways and turned upright, notches and the home indicator kept clear,
// and a WebGL context the browser takes away and gives back. Each step opens its own phone.
import { GamePage, phoneContext } from './tilvora_page.mjs';

const kPortrait = { width: 390, height: 844 };
const kLandscape = { width: 844, height: 390 };

// The canvas's place on the page, its drawing buffer, the device's pixels a CSS pixel and
// whether the page asks for the phone to be turned.
function pageShape(game) {
  return game.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height,
             bufferWidth: canvas.width, bufferHeight: canvas.height, ratio: window.devicePixelRatio,
             notice: !document.getElementById('turn').hidden };
  });
}

const sharp = (shape) => shape.bufferWidth === Math.round(shape.width * shape.ratio) &&
                         shape.bufferHeight === Math.round(shape.height * shape.ratio);

// Turns the phone and waits until the game draws at the canvas's new size.
async function turn(game, viewport, patienceMs) {
  await game.page.setViewportSize(viewport);
  const end = Date.now() + patienceMs;
  let shape;
  do {
    await game.frames(2);
    shape = await pageShape(game);
  } while ((!sharp(shape) || (await game.dump()).frame === undefined) && Date.now() < end);
  // The engine hears the new size at the frame after the buffer follows; two more frames and
  // the scene is laid out for it.
  await game.frames(3);
  return shape;
}

function describe(shape) {
  return `canvas ${shape.width}x${shape.height} CSS px at (${shape.left}, ${shape.top}), buffer ${shape.bufferWidth}x${shape.bufferHeight}`;
}

async function agree(game, patienceMs) {
  await game.tap('b_agree_gr');
  await game.until((s) => s.settings.AgreeCount === 1, patienceMs);
}

// What of a block game a turn must leave alone: the board, the score and which pieces wait in
// the tray, turned as they are, with their colours.
const blockGame = (s) => JSON.stringify({
  board: s.board, score: s.block.score, moves: s.block.movesCount,
  tray: s.block.tray.map((p) => ({ name: p.name, rotation: p.rotation, colours: p.minos.map((m) => m[2]) })),
});

export async function turnSteps(browser, url, { check, screenshot, summary, dragFirstTrayPiece, squareDeals, patienceMs }) {
  const context = await phoneContext(browser, 3);
  const game = await GamePage.open(context, url);
  await agree(game, patienceMs);
  let shape = await pageShape(game);
  check(sharp(shape) && !shape.notice, `t: upright at the start: ${describe(shape)}, notice ${shape.notice}`);

  // An 8 x 8 game with one square placed, turned sideways and back.
  await game.command(squareDeals);
  await game.tap('b_play_block_8_8_gr');
  await game.until((s) => s.block && s.block.tray.length === 3, patienceMs);
  let state = await dragFirstTrayPiece(game, [1, 1]);
  const before = state;
  const cameraUpright = (await game.query('Main Camera')).cameraSize;
  await screenshot(game, 'turn-block-upright');

  shape = await turn(game, kLandscape, patienceMs);
  state = await game.dump();
  check(sharp(shape), `t: sideways the block game is drawn blurred: ${describe(shape)}`);
  check(shape.notice, 't: a phone held sideways is not asked to turn upright');
  check(shape.width * 16 === shape.height * 9 || Math.abs(shape.width / shape.height - 9 / 16) < 0.01,
        `t: sideways the canvas is not a 9:16 box: ${describe(shape)}`);
  check(blockGame(state) === blockGame(before), `t: the turn changed the block game: ${blockGame(before)} -> ${blockGame(state)}`);
  const cameraSideways = (await game.query('Main Camera')).cameraSize;
  check(cameraSideways !== cameraUpright, `t: the block scene was not laid out again sideways (camera ${cameraSideways})`);
  summary.push(`t: sideways ${describe(shape)}; the 8 x 8 camera ${cameraUpright} -> ${cameraSideways}`);
  await screenshot(game, 'turn-block-sideways');

  shape = await turn(game, kPortrait, patienceMs);
  state = await game.dump();
  check(sharp(shape) && !shape.notice, `t: upright again: ${describe(shape)}, notice ${shape.notice}`);
  check(JSON.stringify({ board: state.board, block: state.block }) === JSON.stringify({ board: before.board, block: before.block }),
        `t: upright again the block game is not as it was: ${JSON.stringify(before.block)} -> ${JSON.stringify(state.block)}`);
  check((await game.query('Main Camera')).cameraSize === cameraUpright, 't: upright again the block scene keeps the sideways layout');
  await screenshot(game, 'turn-block-upright-again');

  // Ascendo, running, turned sideways: it pauses as when the app goes to the background, and
  // upright again it stays paused for the player's own resume.
  await game.tap('b_home_gr');
  await game.tap('b_leave_gr');
  await game.until((s) => s.scene === 'MainMenu', patienceMs);
  await game.tap('b_play_brickInv_gr');
  state = await game.until((s) => s.brick && s.brick.piece && !s.brick.isPaused, patienceMs);
  check(state.brick && !state.brick.isPaused, 't: Ascendo does not run before the turn');
  await turn(game, kLandscape, patienceMs);
  state = await game.until((s) => s.brick.isPaused, patienceMs);
  check(state.brick.isPaused, 't: Ascendo goes on with the phone held sideways');
  await screenshot(game, 'turn-ascendo-sideways');
  shape = await turn(game, kPortrait, patienceMs);
  state = await game.dump();
  check(sharp(shape) && !shape.notice && state.brick.isPaused,
        `t: upright again Ascendo should wait paused: ${describe(shape)}, notice ${shape.notice}, paused ${state.brick.isPaused}`);
  await screenshot(game, 'turn-ascendo-upright-again');
  check(game.errors.length === 0, `t: the page reported errors: ${game.errors.join(' | ')}`);
  await context.close();

  // Launched sideways, then turned upright: the main menu as a launch upright lays it out.
  const sideways = await browser.newContext({ viewport: kLandscape, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const launched = await GamePage.open(sideways, url);
  shape = await pageShape(launched);
  check(sharp(shape) && shape.notice, `t: launched sideways: ${describe(shape)}, notice ${shape.notice}`);
  await screenshot(launched, 'launch-sideways');
  shape = await turn(launched, kPortrait, patienceMs);
  const menuCamera = (await launched.query('Main Camera')).cameraSize;
  check(sharp(shape) && !shape.notice && shape.width === kPortrait.width && shape.height === kPortrait.height,
        `t: launched sideways and turned upright: ${describe(shape)}, notice ${shape.notice}`);
  check(Math.abs(menuCamera - 16.3333) < 1e-3, `t: turned upright the main menu is not laid out for a very tall phone (camera ${menuCamera})`);
  await screenshot(launched, 'launch-sideways-turned-upright');
  await sideways.close();

  // A desktop browser's wide window (a mouse, no touch): the 9:16 box and no notice.
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const wide = await GamePage.open(desktop, url);
  shape = await pageShape(wide);
  check(sharp(shape) && !shape.notice && shape.height === 800 && shape.width === 450,
        `t: a desktop's wide window: ${describe(shape)}, notice ${shape.notice}`);
  await desktop.close();
}

// Notches and the home indicator: with the insets of a phone's notch (top) and home indicator
// (bottom), the canvas lies inside the safe part, so every button does.
export async function safeAreaSteps(browser, url, { check, screenshot, summary, patienceMs }) {
  const context = await phoneContext(browser, 3);
  const game = await GamePage.open(context, url);
  const insets = { top: 47, bottom: 34, left: 0, right: 0 };
  await game.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  const end = Date.now() + patienceMs;
  let shape;
  do {
    await game.frames(2);
    shape = await pageShape(game);
  } while ((shape.top < insets.top || !sharp(shape)) && Date.now() < end);
  await game.frames(3);
  check(shape.top >= insets.top && shape.bottom <= kPortrait.height - insets.bottom && shape.left >= 0 &&
        shape.right <= kPortrait.width, `s: the canvas reaches into the insets: ${describe(shape)}`);
  check(sharp(shape), `s: inside the insets the canvas is drawn blurred: ${describe(shape)}`);
  summary.push(`s: with insets 47 top, 34 bottom: ${describe(shape)}`);
  await agree(game, patienceMs);
  await game.tap('b_play_brickInv_gr');
  await game.until((s) => s.brick && s.brick.piece, patienceMs);
  for (const name of ['mode_label', 'b_home_gr', 'b_pause_gr', 'button_left', 'button_rotate']) {
    const at = await game.objectPoint(name);
    check(at.y > insets.top && at.y < kPortrait.height - insets.bottom, `s: ${name} lies in an inset, at ${JSON.stringify(at)}`);
  }
  await screenshot(game, 'safe-area-ascendo');
  await context.close();
}

// The WebGL context taken away in a running Ascendo game: the game pauses as on a loss of
// focus, runs no frame until the context comes back, and is drawn again after.
export async function lostPictureSteps(browser, url, { check, screenshot, patienceMs }) {
  const context = await phoneContext(browser, 3);
  const game = await GamePage.open(context, url);
  await agree(game, patienceMs);
  await game.tap('b_play_brickInv_gr');
  let state = await game.until((s) => s.brick && s.brick.piece && !s.brick.isPaused, patienceMs);
  await game.page.evaluate(() => {
    window.lostPicture = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.lostPicture.loseContext();
  });
  state = await game.until((s) => s.brick.isPaused, patienceMs);
  check(state.brick.isPaused, 'l: a lost picture does not pause Ascendo');
  const lost = await game.dump();
  await game.frames(30);
  const later = await game.dump();
  check(later.frame === lost.frame && later.realtime === lost.realtime,
        `l: the game ran frames with its picture lost: frame ${lost.frame} -> ${later.frame}`);
  await game.page.evaluate(() => window.lostPicture.restoreContext());
  state = await game.until((s) => s.frame > later.frame + 2, patienceMs);
  check(state.frame > later.frame, 'l: the game does not go on once its picture is back');
  check(state.brick.isPaused, 'l: the picture back, Ascendo resumed without the player');
  await game.frames(3);
  await screenshot(game, 'lost-picture-back');
  check(game.errors.length === 0, `l: the page reported errors: ${game.errors.join(' | ')}`);
  await context.close();
}
