// The site in Chromium, as a phone. ./check runs this, after building the game, its tests and the site.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { chromium } from 'playwright-core';
import { difference } from './likeness.js';
import { BUILD, Session, SITE, UNTRUSTED } from './session.js';

const transcripts = JSON.parse(execFileSync(join(BUILD, 'tofflebrook-transcripts')));
// Read as text: the site's folder has no package.json, and Node.js 18 would take the file for CommonJS.
const { SETS } = await import(`data:text/javascript,${encodeURIComponent(readFileSync(join(SITE, 'sets.js'), 'utf8'))}`);
// A file as each set of pictures has it, whichever the page takes.
const inEverySet = (name) => SETS.map(({ folder }) => folder + name);
const MODULES = inEverySet('games/tofflebrook/level12.pack');

function filesIn(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesIn(join(folder, entry.name)) : [join(folder, entry.name)]);
}

async function startLevel(session, name) {
  await session.replay(transcripts[name].start);
  await session.desktop.obey('fetched');
  await session.looksAlike(`${name}-start`);
}

async function playLevel(session, name, afterTouch) {
  await startLevel(session, name);
  await session.replay(transcripts[name].play, afterTouch);
}

describe('The site', () => {
  it('is small enough for a phone to download, in each set of pictures', () => {
    const sizeOf = (files) => files.reduce((sum, file) => sum + statSync(file).size, 0);
    const code = sizeOf(filesIn(SITE).filter((file) => !file.startsWith(join(SITE, 'packs'))));
    assert.ok(code <= 3e6, `its code has ${code} bytes`);
    // A screen that shows the stage no finer than the base set downloads as much as before there were two.
    const most = [22.3e6, 40e6];
    SETS.forEach(({ folder, later }, index) => {
      const modules = filesIn(join(SITE, folder, 'games'));
      const all = code + sizeOf([join(SITE, folder, 'shell.pack'), ...modules]) +
        later.reduce((sum, [, size]) => sum + size, 0);
      assert.ok(all <= most[index], `${folder} has ${all} bytes with the code`);
    });
  });

});

for (const pixelRatio of [2, 3]) describe(`The site at ${pixelRatio} pixels a point`, () => {
  let browser;
  before(async () => {
    browser = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? String(execFileSync('sh', ['-c', 'command -v chromium'])).trim(),
      args: [`--host-resolver-rules=MAP ${UNTRUSTED} 127.0.0.1`, '--no-proxy-server', '--disable-gpu'],
    });
  });
  after(() => browser.close());

  it('plays a room and a module to the end, and has their scores after a reload', async (test) => {
    const session = await Session.open(test, browser, { pixelRatio });
    await session.reachPlayPage();

    let seenGlow = false;
    await playLevel(session, 'level6', async () => {
      if (seenGlow) return;
      const { clips } = await session.desktop.obey('clip hand1.obj1');
      if (!clips.some((clip) => clip.glow)) return;
      seenGlow = true;
      await session.wait(1000);
      await session.looksAlike('zoom-and-glow');
    });
    assert.ok(seenGlow);
    await session.looksAlike('level6-complete');
    const { gameScore } = await session.desktop.obey('state');
    assert.ok(gameScore[5] > 0);
    assert.equal((await session.saved()).gameScore6, gameScore[5]);

    await session.page.reload();
    session.restartDesktop();
    await session.reachPlayPage();
    await playLevel(session, 'level12');
    // The game writes its whole store, so the room's score is there only if it was read back.
    const saved = await session.saved();
    assert.ok(saved.gameScore12 > 0);
    assert.equal(saved.gameScore6, gameScore[5]);
    assert.deepEqual([...session.errors, ...session.warnings], []);
  });

  it('decodes ahead while still, so that a tap into a new view paints without a decode', async (test) => {
    const session = await Session.open(test, browser, {
      pixelRatio,
      prepare: () => {
        window.events = [];
        const decode = window.createImageBitmap;
        window.createImageBitmap = (...given) => (events.push('decode'), decode(...given));
        const { fillRect } = CanvasRenderingContext2D.prototype;
        CanvasRenderingContext2D.prototype.fillRect = function (...given) {
          if (this.canvas === document.querySelector('canvas')) events.push('paint');
          return fillRect.apply(this, given);
        };
      },
    });
    const eventsSince = (start) => session.page.evaluate((from) => window.events.slice(from), start);
    // The work ahead starts as soon as a still frame is painted.
    const beforeTheNextFrame = async (name) => {
      const start = await session.page.evaluate(() => window.events.length);
      await session.tap(name);
      await session.until('a frame', async () => {
        await session.wait(17);
        return (await eventsSince(start)).includes('paint');
      });
      const events = await eventsSince(start);
      return events.slice(0, events.indexOf('paint'));
    };
    await session.reachPlayPage();
    await startLevel(session, 'level6');
    assert.deepEqual(await beforeTheNextFrame('hit1'), []);
    assert.deepEqual(session.errors, []);
  });

  it('asks for motion during a tap, tips the cone by it, measured in g, and fits a tablet', async (test) => {
    // As on an iPhone, where motion must be asked for during a tap.
    const session = await Session.open(test, browser, {
      pixelRatio,
      prepare: () => {
        window.asked = [];
        DeviceMotionEvent.requestPermission = async () => {
          asked.push(navigator.userActivation.isActive);
          return 'granted';
        };
      },
    });
    await session.reachPlayPage();
    await playLevel(session, 'cone');
    for (let i = 0; i < 9; ++i) {
      await session.move({ x: null, y: null, z: null });
      await session.tilt(0.1, 0.5, 0.5);
    }
    await session.looksAlike('cone-upright');
    for (let i = 0; i < 9; ++i) await session.tilt(0, 0, 1);
    await session.desktop.find('object14');
    await session.looksAlike('cone-tipped');
    assert.deepEqual(await session.page.evaluate(() => window.asked), [true]);

    await session.page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
    await session.page.setViewportSize({ width: 1180, height: 820 });
    await session.tap('object14');
    await session.wait(1000);
    await session.looksAlike('tablet');
    assert.deepEqual(session.errors, []);
  });

  it('has music, full screen, wake lock, links and a way out, and rests when still', async (test) => {
    const settings = JSON.stringify({ makerPage: 'https://maker.example/' });
    const session = await Session.open(test, browser, {
      pixelRatio,
      faults: { 'settings.json': (response) => response.end(settings) },
      prepare: () => {
        window.seen = { loops: 0, strokes: 0, locks: [], turned: null };
        // Stand-ins that always grant, so that what is asked for, and when, can be counted.
        const request = async () => {
          const lock = { released: false, release: async () => (lock.released = true) };
          seen.locks.push(lock);
          return lock;
        };
        Object.defineProperty(navigator, 'wakeLock', { value: { request } });
        screen.orientation.lock = async (orientation) => (seen.turned = orientation);
        const count = ({ prototype }, method, name, step) => {
          const original = prototype[method];
          prototype[method] = function (...given) {
            seen[name] += step;
            return original.apply(this, given);
          };
        };
        count(AudioBufferSourceNode, 'start', 'loops', 1);
        count(AudioBufferSourceNode, 'stop', 'loops', -1);
        count(CanvasRenderingContext2D, 'drawImage', 'strokes', 1);
      },
    });
    const { page } = session;
    const seen = (name) => page.evaluate((key) => window.seen[key], name);
    const setHidden = (value) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, value);
    writeFileSync(join(BUILD, 'web-settings.json'), settings);
    session.restartDesktop('--settings', join(BUILD, 'web-settings.json'));
    await session.reachPlayPage();
    assert.equal(await seen('loops'), 0);

    await session.tap('play_btn');
    await session.until('music', async () => (await seen('loops')) === 1);
    await session.until('full screen', () => page.evaluate(() => document.fullscreenElement !== null));
    const screenHeld = () => page.evaluate(() => [seen.locks.length, seen.turned]);
    await session.until('landscape', async () => (await screenHeld())[1] === 'landscape');
    assert.deepEqual(await screenHeld(), [1, 'landscape']);
    await setHidden(true);
    assert.equal(await seen('loops'), 0);
    await setHidden(false);
    assert.equal(await seen('loops'), 1);

    await session.looksAlike('level-page');
    const strokes = await seen('strokes');
    await page.clock.runFor(2000);
    assert.equal(await seen('strokes'), strokes);

    // A phone takes the wake lock back in the background, and the next tap asks for it again.
    await page.evaluate(() => (seen.locks[0].released = true));
    await page.context().route('https://maker.example/', (route) => route.fulfill({ body: 'The maker' }));
    const [tab] = await Promise.all([page.context().waitForEvent('page'), session.tap('more_btn')]);
    await tab.waitForURL('https://maker.example/');
    await tab.close();
    await session.until('a new wake lock', async () => (await screenHeld())[0] === 2);

    for (const answer of ['no_btn', 'yes_btn']) {
      await session.back();
      await session.looksAlike('exit-dialog');
      await session.tap(answer);
      await session.wait(1000);
    }
    await page.getByText('Tofflebrook is closed').waitFor();
    assert.equal(await seen('loops'), 0);
    // The taps on the dialog asked for no third lock, and the closed page holds none.
    await session.until('the lock let go', () => page.evaluate(() => seen.locks[1].released));
    assert.equal((await screenHeld())[0], 2);
    assert.deepEqual(session.errors, []);
  });

  it('waits for the whole download, and offers to retry one that fails', async (test) => {
    const faults = { 'main.js': (response) => response.writeHead(503).end() };
    const session = await Session.open(test, browser, { pixelRatio, faults });
    const retry = () => session.page.getByRole('button', { name: 'Try again' }).tap();
    await session.page.getByText('could not be loaded').waitFor();

    delete faults['main.js'];
    // The code is compiled as it arrives, and a download of it that breaks off is told as one.
    faults['tofflebrook.wasm'] = (response, bytes) =>
      response.write(bytes.subarray(0, bytes.length >> 1), () => response.destroy());
    await retry();
    await session.page.getByText('tofflebrook.wasm').waitFor();

    delete faults['tofflebrook.wasm'];
    const halfSent = new Promise((resolve) => {
      for (const name of inEverySet('level3.pack')) {
        faults[name] = (response, bytes) =>
          response.write(bytes.subarray(0, bytes.length >> 1), () => resolve(response));
      }
    });
    await retry();
    const response = await halfSent;
    await session.looksAlike('start-up-page');
    const earlier = await session.page.screenshot();
    await session.page.clock.fastForward(10_000);
    await session.until('a later frame', async () => {
      await session.page.clock.fastForward(50);
      return !earlier.equals(await session.page.screenshot());
    });
    // In squares so large that hopping sweets make no difference, and another page does.
    assert.ok(difference(earlier, await session.page.screenshot(), 130 * pixelRatio) < 10);
    response.destroy();
    await session.page.getByText('level3.pack').waitFor();

    for (const name of inEverySet('level3.pack')) delete faults[name];
    await retry();
    await session.reachPlayPage();
  });

  it('sets a damaged save store aside', async (test) => {
    const session = await Session.open(test, browser, {
      pixelRatio,
      prepare: () => localStorage.setItem('tofflebrook/Vadav', '{"gameSc'),
    });
    await session.warned(/it has been set aside/);
    const stored = await session.page.evaluate(() => ({ ...localStorage }));
    assert.deepEqual(stored, { 'tofflebrook/Vadav.unreadable-1': '{"gameSc' });
  });

  it('plays over plain HTTP with no storage, and still refuses an altered module', async (test) => {
    const alter = (response, bytes) => {
      bytes[bytes.length - 1] ^= 1;
      response.end(bytes);
    };
    const faults = Object.fromEntries(MODULES.map((name) => [name, alter]));
    const session = await Session.open(test, browser, {
      pixelRatio,
      faults,
      hostName: UNTRUSTED,
      prepare: () => Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('Access is denied', 'SecurityError');
        },
      }),
    });
    assert.equal(await session.page.evaluate(() => isSecureContext), false);
    await session.reachPlayPage();
    await session.replay(transcripts.level12.start);
    await session.warned(/Level 12 was refused: its digest/);

    for (const name of MODULES) delete faults[name];
    await session.page.reload();
    session.restartDesktop();
    await session.reachPlayPage();
    await playLevel(session, 'level12');
    await session.warned(/cannot be saved: Access is denied/);
    await session.tap('nextbtnn');
    await session.looksAlike('level-page-unsaved');
    assert.deepEqual(session.errors, []);
  });
});
