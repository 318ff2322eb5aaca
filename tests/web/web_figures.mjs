// The web build's time figures at one device pixel a CSS pixel, on a phone-sized page in
// headless Chromium (software WebGL): the time from navigation to the first drawn frame, the
// median of five fresh loads, the time inside a frame on the main menu and in an 8 x 8 game, and
// the first drawn frame over a slow 3G link, the site served as `make serve-web` serves it and
// served uncompressed. One JSON line: {"firstFrameMs": [five loads], "firstFrameMedianMs",
// "menuFrameMs", "blockFrameMs", "slowLink": {"compressed", "uncompressed"}}, each slow link
// figure {"firstFrameMs", "encoding" (of the wasm as it came)}.
//
//   node tests/web/web_figures.mjs [WEB_BUILD]      (default build-web; bench/web_figures.sh runs it)
import path from 'node:path';
import { GamePage, launchChromium, phoneContext, serve } from './tilvora_page.mjs';

const kLoads = 5;
// Frames to let pass before reading the page's mean frame time (it averages about 60).
const kSettleFrames = 120;
// A slow 3G link: two seconds before each answer starts, then 50 KB a second either way.
const kSlowLink = { offline: false, latency: 2000, downloadThroughput: 50 * 1024, uploadThroughput: 50 * 1024 };

// The first drawn frame of a first visit over the slow link: nothing kept by the browser and no
// service worker, the site served by `server`.
async function slowLinkFirstFrame(browser, server) {
  const context = await phoneContext(browser, 1, { serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', kSlowLink);
  let encoding = 'none';
  page.on('response', async (response) => {
    if (response.url().endsWith('.wasm')) encoding = (await response.allHeaders())['content-encoding'] ?? 'none';
  });
  const game = new GamePage(page, cdp);
  await game.load(server.url);
  const { firstFrameMs } = await game.timing();
  await context.close();
  return { firstFrameMs, encoding };
}

const site = path.resolve(process.argv[2] ?? 'build-web', 'site');
const server = await serve(site);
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
  await context.close();
  const uncompressed = await serve(site, { uncompressed: true });
  const slowLink = {
    compressed: await slowLinkFirstFrame(browser, server),
    uncompressed: await slowLinkFirstFrame(browser, uncompressed).finally(() => uncompressed.close()),
  };
  const sorted = [...firstFrames].sort((a, b) => a - b);
  console.log(JSON.stringify({
    firstFrameMs: firstFrames,
    firstFrameMedianMs: sorted[Math.floor(kLoads / 2)],
    menuFrameMs: menu.frameMs,
    blockFrameMs: block.frameMs,
    slowLink,
  }));
} finally {
  await browser.close();
  await server.close();
}
