// The site on a phone in Chromium, through Chromium's own throttling: the time to the first frame, the bytes
// downloaded at two and at three device pixels a point, and how sharp the play page is beside the desktop's own
// drawing. It needs a built site and `npm ci --prefix tests/web`. Usage: node tools/benchmark/browser.js [BUILD]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { host } from '../../tests/web/host.js';

const require = createRequire(fileURLToPath(new URL('../../tests/web/package.json', import.meta.url)));
const { chromium } = require('playwright-core');
const { PNG } = require('pngjs');

const BUILD = resolve(process.argv[2] ?? fileURLToPath(new URL('../../build', import.meta.url)));
const SITE = join(BUILD, 'web');
const PHONE = { width: 844, height: 390 };
const SLOW_PHONE = { cpu: 4, bitsPerSecond: 9e6, roundTrip: 60 };
const STARTS = 5;
const SETTLE = 6000; // The start-up page counts up and hands over to the play page.

async function openPhone(browser, pixelRatio, throttled) {
  const context = await browser.newContext(
    { viewport: PHONE, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const devtools = await context.newCDPSession(page);
  await devtools.send('Network.enable');
  if (throttled) {
    const bytesPerSecond = SLOW_PHONE.bitsPerSecond / 8;
    await devtools.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: SLOW_PHONE.roundTrip,
      downloadThroughput: bytesPerSecond,
      uploadThroughput: bytesPerSecond,
    });
    await devtools.send('Emulation.setCPUThrottlingRate', { rate: SLOW_PHONE.cpu });
  }
  const fetched = [];
  const addresses = new Map();
  devtools.on('Network.requestWillBeSent', ({ requestId, request }) => addresses.set(requestId, request.url));
  devtools.on('Network.loadingFinished', ({ requestId, encodedDataLength }) =>
    fetched.push({ address: addresses.get(requestId), bytes: encodedDataLength }));
  return { context, page, fetched };
}

// From the start of the navigation to the first frame that shows the game's painting.
async function firstFrame(browser, site, pixelRatio) {
  const { context, page } = await openPhone(browser, pixelRatio, true);
  await page.addInitScript(() => {
    const { fillRect } = CanvasRenderingContext2D.prototype;
    CanvasRenderingContext2D.prototype.fillRect = function (...given) {
      if (this.canvas.isConnected && !window.painted) {
        window.painted = true;
        requestAnimationFrame(() => (window.firstFrame = performance.now()));
      }
      return fillRect.apply(this, given);
    };
  });
  await page.goto(site.address('127.0.0.1'));
  await page.waitForFunction(() => window.firstFrame, null, { polling: 20, timeout: 60_000 });
  const time = await page.evaluate(() => window.firstFrame);
  await context.close();
  return time / 1000;
}

// What the page downloads by itself, and then the level modules of the same set, as their levels are chosen.
async function downloaded(browser, site, pixelRatio) {
  const { context, page, fetched } = await openPhone(browser, pixelRatio, false);
  await page.goto(site.address('127.0.0.1'));
  await page.waitForLoadState('networkidle');
  await page.waitForTimeout(SETTLE);
  await context.close();
  const shell = fetched.find(({ address }) => address.endsWith('/shell.pack')).address;
  const folder = join(SITE, shell.slice(site.address('127.0.0.1').length, -'shell.pack'.length), 'games/tofflebrook');
  const modules = readdirSync(folder).reduce((sum, name) => sum + statSync(join(folder, name)).size, 0);
  return fetched.reduce((sum, { bytes }) => sum + bytes, 0) + modules;
}

// The mean of the squared steps of brightness between neighbouring pixels.
function edgeEnergy(png) {
  const { width, height, data } = PNG.sync.read(png);
  const light = (x, y) => {
    const i = 4 * (y * width + x);
    return 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];
  };
  let sum = 0;
  for (let y = 0; y + 1 < height; ++y) {
    for (let x = 0; x + 1 < width; ++x) {
      const here = light(x, y);
      sum += (light(x + 1, y) - here) ** 2 + (light(x, y + 1) - here) ** 2;
    }
  }
  return sum / ((width - 1) * (height - 1));
}

async function sharpness(browser, site) {
  const pixelRatio = 3;
  const { context, page } = await openPhone(browser, pixelRatio, false);
  await page.goto(site.address('127.0.0.1'));
  await page.waitForLoadState('networkidle');
  await page.waitForTimeout(SETTLE);
  const phone = await page.screenshot();
  await context.close();

  const scratch = mkdtempSync(join(tmpdir(), 'tofflebrook-'));
  const file = join(scratch, 'play-page.png');
  const size = `${PHONE.width * pixelRatio} ${PHONE.height * pixelRatio}`;
  execFileSync(join(BUILD, 'tofflebrook-drive'), { input: `wait ${SETTLE}\nshot ${file} ${size}\n` });
  const desktop = readFileSync(file);
  rmSync(scratch, { recursive: true });
  return edgeEnergy(phone) / edgeEnergy(desktop);
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? String(execFileSync('sh', ['-c', 'command -v chromium'])).trim(),
  args: ['--no-proxy-server', '--disable-gpu'],
});
const site = await host(SITE, {});
try {
  const starts = [];
  for (let start = 0; start < STARTS; ++start) starts.push(await firstFrame(browser, site, 3));
  starts.sort((a, b) => a - b);
  const median = starts[Math.floor(starts.length / 2)];
  const seconds = (time) => time.toFixed(2);
  console.log(`first frame, at 3x, CPU ${SLOW_PHONE.cpu}x slower, ${SLOW_PHONE.bitsPerSecond / 1e6} Mbit/s, ` +
    `${SLOW_PHONE.roundTrip} ms round trip: median ${seconds(median)} s of ${STARTS} starts ` +
    `(${seconds(starts[0])} to ${seconds(starts.at(-1))})`);
  for (const pixelRatio of [2, 3]) {
    console.log(`downloaded at ${pixelRatio}x: ${((await downloaded(browser, site, pixelRatio)) / 1e6).toFixed(1)} MB`);
  }
  console.log(`sharpness of the play page at 3x beside the desktop's: ${(await sharpness(browser, site)).toFixed(2)}`);
} finally {
  site.close();
  await browser.close();
}
