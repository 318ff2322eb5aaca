// The browser test's screen reader steps: a game started and played from the page's hidden
// buttons alone (the terms agreed, Ascendo chosen, its controls pressed until a piece lands,
// the game left through its question), the live region saying the score after a block game's
// clear, and the browser's prefers-reduced-motion reaching the game.
import { GamePage, phoneContext } from './tilvora_page.mjs';

// Three straight fours, unturned ("Bl_Tet_I_4" is 9 in the plain Classic table): two side by
// side fill the 8 x 8 board's bottom row, which clears.
const kFourDeals = 'draws 0 0 0 9 9 9 1 2 3';

// The names of the hidden buttons, as the accessibility tree has them.
function hiddenButtons(game) {
  return game.page.evaluate(() => [...document.querySelectorAll('#reader-buttons button')].map((b) => b.textContent));
}

// Waits for a hidden button of that name and presses it as a screen reader does; false when none came.
async function press(game, name, patienceMs) {
  const end = Date.now() + patienceMs;
  while (!(await hiddenButtons(game)).includes(name)) {
    if (Date.now() > end) return false;
    await game.frames(2);
  }
  await game.page.getByRole('button', { name, exact: true }).evaluate((button) => button.click());
  await game.frames(3);
  return true;
}

async function waitFor(game, read, patienceMs) {
  const end = Date.now() + patienceMs;
  for (;;) {
    const value = await read();
    if (value || Date.now() > end) return value;
    await game.frames(2);
  }
}

export async function screenReaderSteps(browser, url, { check, screenshot, dragFirstTrayPiece, patienceMs }) {
  const context = await phoneContext(browser, 1);
  const game = await GamePage.open(context, url);
  check(await press(game, 'Agree', patienceMs), `reader: no hidden "Agree" (${await hiddenButtons(game)})`);
  check(await press(game, 'Ascendo, Plain', patienceMs), `reader: no hidden "Ascendo, Plain" (${await hiddenButtons(game)})`);
  const playing = await game.until((s) => s.scene === 'BrickInv_12_18' && s.brick && s.brick.piece, patienceMs);
  check(playing.scene === 'BrickInv_12_18', `reader: the hidden mode button opened ${playing.scene}`);
  const buttons = await hiddenButtons(game);
  check(['Left', 'Right', 'Up', 'Turn', 'Pause', 'Home'].every((name) => buttons.includes(name)),
        `reader: Ascendo's hidden buttons are ${buttons}`);
  const startX = (await game.dump()).brick.piece.x;
  for (const name of ['Left', 'Left', 'Turn']) await press(game, name, patienceMs);
  check((await game.dump()).brick.piece.x < startX, 'reader: the hidden "Left" did not move the piece');
  const landed = await waitFor(game, async () => {
    await press(game, 'Up', patienceMs);
    return (await game.dump()).brick.tetrominoLandCount > 0;
  }, patienceMs);
  check(landed, 'reader: the hidden "Up" never landed a piece');
  await screenshot(game, 'reader-ascendo');
  check(await press(game, 'Home', patienceMs), 'reader: no hidden "Home"');
  const asked = await hiddenButtons(game);
  check(asked[0] === 'Keep playing' && asked.includes('Leave') && !asked.includes('Left'),
        `reader: over "Leave this game?" the hidden buttons are ${asked}`);
  await press(game, 'Leave', patienceMs);
  check((await game.until((s) => s.scene === 'MainMenu', patienceMs)).scene === 'MainMenu',
        'reader: the hidden "Leave" did not go back to the main menu');

  // A block game's clear, said in the live region.
  await game.command(kFourDeals);
  await press(game, '8 x 8, Plain', patienceMs);
  await game.until((s) => s.scene === 'Block_8_8' && s.block && s.block.tray.length === 3, patienceMs);
  await dragFirstTrayPiece(game, [1, 0]);
  const cleared = await dragFirstTrayPiece(game, [5, 0]);
  const news = await waitFor(game, () => game.page.locator('#reader-news').textContent(), patienceMs);
  check(news === `Score ${cleared.block.score}` || news === `Score ${(await game.dump()).block.score}`,
        `reader: after the clear the live region says "${news}" (score ${cleared.block.score})`);
  check(await game.page.locator('#reader-news').getAttribute('aria-live') === 'polite', 'reader: the news region is not polite');
  await screenshot(game, 'reader-clear');

  // The browser's own ask for less motion reaches the game.
  check(await game.page.evaluate(() => window.tilvora.motionReduced !== true),
        'reader: the game reduced its motion before anything asked');
  await game.page.emulateMedia({ reducedMotion: 'reduce' });
  check(await waitFor(game, () => game.page.evaluate(() => window.tilvora.motionReduced === true), patienceMs),
        'reader: the game did not hear prefers-reduced-motion');
  check(game.errors.length === 0, `reader: the page reported errors: ${game.errors.join(' | ')}`);
  await context.close();
}
