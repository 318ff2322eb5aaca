// The web build's time figures at one device pixel a CSS pixel, on a phone-sized page in
// headless Chromium (software WebGL): the time from navigation to the first drawn frame, the
// median of five fresh loads, and the time inside a frame on the main menu and in an 8 x 8 game.
// One JSON line: {"firstFrameMs": [five loads], "firstFrameMedianMs", "menuFrameMs", "blockFrameMs"}.
//
//   node tests/web/web_figures.mjs [WEB_BUILD]      (default build-web; bench/web_figures.sh runs it)
import path from 'node:path';
import { GamePage, launchChromium, phoneContext, serve } from './tilvora_page.mjs';

const kLoads = 5;
// Frames to let pass before reading the page's mean frame time (it averages about 60).
const kSettleFrames = 120;

const server = await serve(path.resolve(process.argv[2] ?? 'build-web', 'site'));
const browser = await launchChromium();
try {
  const firstFrames = [];
  for (let i = 0; i < kLoads; ++i) {
    const context = await phoneContext(browser, 1);
    const game = await GamePage.open(context, server.url);
    firstFrames.push((await game.timing()).firstFrameMs);
    await context.close();
  }
  const context = await phoneContext(browser, 1);
  const game = await GamePage.open(context, server.url);
  await game.tap('b_agree_gr');
  await game.frames(kSettleFrames);
  const menu = await game.timing();
  await game.tap('b_play_block_8_8_gr');
  await game.until((state) => state.scene === 'Block_8_8', 10000);
  await game.frames(kSettleFrames);
  const block = await game.timing();
  const sorted = [...firstFrames].sort((a, b) => a - b);
  console.log(JSON.stringify({
    firstFrameMs: firstFrames,
    firstFrameMedianMs: sorted[Math.floor(kLoads / 2)],
    menuFrameMs: menu.frameMs,
    blockFrameMs: block.frameMs,
  }));
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
