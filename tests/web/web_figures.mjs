// The web build's time figures at one device pixel a CSS pixel, on a phone-sized page in
// headless Chromium (software WebGL): the time from navigation to the first drawn frame, the
// median of five fresh loads, the time inside a frame on the main menu and in an 8 x 8 game, and
// the first drawn frame over a slow 3G link, the site served as `make serve-web` serves it and
// served uncompressed; and how busy the page's main thread is while the main menu and a paused
// Ascendo game are left alone. One JSON line: {"firstFrameMs": [five loads],
// "firstFrameMedianMs", "menuFrameMs", "blockFrameMs", "idleMenuBusyPercent",
// "pausedBrickBusyPercent", "slowLink": {"compressed", "uncompressed"}}, each slow link
// figure {"firstFrameMs", "encoding" (of the wasm as it came), "files": where the time went, each
// file the page fetched before its first frame as {"name", "askedMs", "answerMs", "doneMs"}, the
// page itself first}.
//
//   node tests/web/web_figures.mjs [WEB_BUILD]      (default build-web; bench/web_figures.sh runs it)
import path from 'node:path';
import { GamePage, launchChromium, phoneContext, serve } from './tilvora_page.mjs';

const kLoads = 5;
// Frames to let pass before reading the page's mean frame time (it averages about 60).
const kSettleFrames = 120;
// How long a screen is left standing still while the renderer's main thread is measured.
const kIdleSeconds = 5;
// A slow 3G link: two seconds before each answer starts, then 50 KB a second either way.
const kSlowLink = { offline: false, latency: 2000, downloadThroughput: 50 * 1024, uploadThroughput: 50 * 1024 };

// The first drawn frame of a first visit over the slow link: nothing kept by the browser and no
// service worker, the site served by `server`.
async function slowLinkFirstFrame(browser, server) {
  const context = await phoneContext(browser, 1, { serviceWorkers: 'block' });
  const page = await context.newPage();
  // Served uncompressed, the page alone takes longer than a navigation's usual patience.
  page.setDefaultNavigationTimeout(120000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', kSlowLink);
  // The link's own times (the page's resource timings leave out the emulated wait for an answer).
  const requests = new Map();
  const at = (timestamp) => timestamp * 1000;
  cdp.on('Network.requestWillBeSent', ({ requestId, request, timestamp }) =>
    requests.set(requestId, { name: request.url.split('/').pop() || '(page)', asked: at(timestamp) }));
  const mark = (what) => ({ requestId, timestamp }) => {
    if (requests.has(requestId)) requests.get(requestId)[what] = at(timestamp);
  };
  cdp.on('Network.responseReceived', mark('answer'));
  cdp.on('Network.loadingFinished', mark('done'));
  let encoding = 'none';
  page.on('response', async (response) => {
    if (response.url().endsWith('.wasm')) encoding = (await response.allHeaders())['content-encoding'] ?? 'none';
  });
  const game = new GamePage(page, cdp);
  await game.load(server.url);
  const { firstFrameMs } = await game.timing();
  await context.close();
  const pageAsked = [...requests.values()][0].asked;
  const files = [...requests.values()].filter((file) => file.done - pageAsked < firstFrameMs).map((file) => ({
    name: file.name, askedMs: file.asked - pageAsked, answerMs: file.answer - pageAsked, doneMs: file.done - pageAsked,
  }));
  return { firstFrameMs, encoding, files };
}

// How busy the page's main thread is (% of the time, its tasks' total duration over the wall
// time) while the game is left alone for kIdleSeconds.
async function idleBusyPercent(game) {
  await game.cdp.send('Performance.enable');
  const read = async () => {
    const { metrics } = await game.cdp.send('Performance.getMetrics');
    return Object.fromEntries(metrics.map((metric) => [metric.name, metric.value]));
  };
  const before = await read();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const after = await read();
  return (100 * (after.TaskDuration - before.TaskDuration)) / (after.Timestamp - before.Timestamp);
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
  const idleMenuBusyPercent = await idleBusyPercent(game);
  await game.tap('b_play_block_8_8_gr');
  await game.until((state) => state.scene === 'Block_8_8', 10000);
  await game.frames(kSettleFrames);
  const block = await game.timing();
  for (const line of ['flag Global_BrickInv_Game_Bool true', 'flag Global_Block_8_8_Game_Bool false', 'load BrickInv_12_18'])
    await game.command(line);
  await game.frames(kSettleFrames);
  await game.tap('b_pause');
  await game.frames(kSettleFrames);
  const pausedBrickBusyPercent = await idleBusyPercent(game);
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
    idleMenuBusyPercent,
    pausedBrickBusyPercent,
    slowLink,
  }));
} finally {
  await browser.close();
  await server.close();
}
