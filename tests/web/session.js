// One game played twice over: in Chromium by real touches, and in the native driver. Both clocks stand still
// until they are told to move, so a slow machine changes nothing.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Desktop } from './desktop.js';
import { host } from './host.js';
import { difference } from './likeness.js';

export const BUILD = process.env.TOFFLE_BUILD ?? fileURLToPath(new URL('../../build', import.meta.url));
export const SITE = join(BUILD, 'web');
// A name that leads to the host but that the browser does not trust, like an address on the local network.
export const UNTRUSTED = 'phone.test';

const SHOTS = join(BUILD, 'web-shots');
const STAGE = { width: 1147, height: 659 };
const PHONE = { width: 844, height: 390 };
const FRAME = 17;
const PATIENCE = 120_000;
const SQUARE = 12;
const TOLERANCE = 30;

export class Session {
  errors = [];
  warnings = [];

  // `prepare` runs in the page before the site does. It all ends with the test.
  static async open(test, browser, { pixelRatio, faults = {}, prepare, hostName = '127.0.0.1' }) {
    const site = await host(SITE, faults);
    const context = await browser.newContext(
      { viewport: PHONE, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true });
    context.setDefaultTimeout(PATIENCE);
    const session = new Session(await context.newPage(), pixelRatio);
    test.after(async () => {
      session.desktop.close();
      await context.close();
      site.close();
    });
    await context.clock.install({ time: 0 });
    await context.clock.pauseAt(PATIENCE);
    // The driver's seed, so that both shuffle alike.
    await session.page.addInitScript(() => (crypto.getRandomValues = (numbers) => numbers.fill(1)));
    if (prepare) await session.page.addInitScript(prepare);
    await session.page.goto(site.address(hostName));
    return session;
  }

  constructor(page, pixelRatio) {
    this.page = page;
    this.pixelRatio = pixelRatio;
    this.restartDesktop();
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
      if (message.type() === 'warning') this.warnings.push(message.text());
    });
  }

  restartDesktop(...options) {
    this.desktop?.close();
    this.desktop = new Desktop(join(BUILD, 'tofflebrook-drive'), options);
  }

  async reachPlayPage() {
    await this.page.locator('canvas').waitFor();
    await this.page.waitForLoadState('networkidle');
    await this.wait(5000);
    await this.looksAlike('play-page', 500);
  }

  async wait(time) {
    await Promise.all([this.desktop.obey(`wait ${time}`), this.page.clock.fastForward(Math.ceil(time))]);
  }

  async touch(x, y) {
    const { width, height } = this.page.viewportSize();
    await this.desktop.obey(`touch ${x} ${y}`);
    await this.page.touchscreen.tap((x * width) / STAGE.width, (y * height) / STAGE.height);
  }

  async tap(name) {
    const { x, y } = await this.desktop.find(name);
    await this.touch(x, y);
  }

  async back() {
    await this.desktop.obey('back');
    await this.page.goBack();
  }

  // In g.
  async tilt(x, y, z) {
    await this.desktop.obey(`tilt ${x} ${y} ${z}`);
    await this.move({ x: x * 9.81, y: y * 9.81, z: z * 9.81 });
  }

  move(reading) {
    return this.page.evaluate((accelerationIncludingGravity) => {
      dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity }));
    }, reading);
  }

  // Repeats the driver's `touch` and `wait` commands.
  async replay(commands, afterTouch) {
    let owed = 0;
    for (const [verb, ...numbers] of commands.map((command) => command.split(' '))) {
      if (verb === 'wait') {
        owed += Number(numbers[0]);
        continue;
      }
      await this.wait(owed);
      owed = 0;
      await this.touch(...numbers.map(Number));
      await afterTouch?.();
    }
    await this.wait(owed);
  }

  async #desktopShot(name) {
    const { width, height } = this.page.viewportSize();
    const file = join(SHOTS, `${name}-${this.pixelRatio}x-desktop.png`);
    mkdirSync(SHOTS, { recursive: true });
    await this.desktop.obey(`shot ${file} ${width * this.pixelRatio} ${height * this.pixelRatio}`);
    return readFileSync(file);
  }

  // Lets frames pass until the browser shows what the desktop does. Both pictures are kept to be looked at.
  async looksAlike(name, step = FRAME) {
    for (const deadline = Date.now() + PATIENCE; ;) {
      await this.wait(step);
      const shots = await Promise.all([this.page.screenshot(), this.#desktopShot(name)]);
      writeFileSync(join(SHOTS, `${name}-${this.pixelRatio}x-web.png`), shots[0]);
      const apart = difference(...shots, SQUARE * this.pixelRatio / 2);
      if (apart <= TOLERANCE) return;
      const shot = join(SHOTS, `${name}-${this.pixelRatio}x`);
      assert.ok(Date.now() < deadline, `${shot}-*.png differ by ${apart}. ${this.errors}`);
    }
  }

  async until(what, holds) {
    for (const deadline = Date.now() + PATIENCE; !(await holds()); await this.page.waitForTimeout(20)) {
      assert.ok(Date.now() < deadline, `waited in vain for ${what}`);
    }
  }

  warned(pattern) {
    return this.until(pattern, () => this.warnings.some((line) => pattern.test(line)));
  }

  async saved() {
    return JSON.parse(await this.page.evaluate(() => localStorage.getItem('tofflebrook/Vadav')));
  }
}
