// The page played as a phone would, in headless Chromium with a phone's screen and touch: the
// splash, the start screen, a tap to start, level 1's first fight drawn through by touch, the
// success screen, a reload that keeps the level number, then the shop floor opened from the mode
// strip, walked with the joystick, and its customers walking. Screenshots of each step go to the
// folder given second. Every frame advances the game by a fixed step, and the test holds the
// browser's frame loop between its steps, so each finger lands in the frame it names whatever the
// machine's speed.
//   node web/e2e-test.js build-web/page build-web/e2e
'use strict';
const { chromium } = require('playwright-core');
const fs = require('fs');
const http = require('http');
const path = require('path');

const [pageDir, shotDir] = process.argv.slice(2);
const FRAME_STEP = 1 / 60;
const PHONE = { width: 390, height: 844 };
const STEP_FRAMES_LIMIT = 3600; // a step that waits longer than a minute of game time has failed

// The game's screen is 540 x 960 window pixels, fitted into the phone's screen with bars.
const SCALE = Math.min(PHONE.width / 540, PHONE.height / 960);
const OFFSET = { x: (PHONE.width - 540 * SCALE) / 2, y: (PHONE.height - 960 * SCALE) / 2 };
const at = (x, y) => ({ x: OFFSET.x + x * SCALE, y: OFFSET.y + y * SCALE });
// The start screen's mode strip: five buttons 100 wide, 4 apart, centred, their tops 104 down; the
// shop floor's is the last.
const SHOP_FLOOR_BUTTON = [270 + 2 * 104, 104 + 28];

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve(root) {
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      const name = decodeURIComponent(req.url.split('?')[0]);
      const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
      fs.readFile(file, (error, data) => {
        if (error) {
          res.writeHead(404);
          res.end();
          return;
        }
        res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
        res.end(data);
      });
    });
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

async function main() {
  fs.rmSync(shotDir, { recursive: true, force: true });
  fs.mkdirSync(shotDir, { recursive: true });
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/?frameStep=${FRAME_STEP}`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) lines.push(`HTTP ${r.status()} ${r.url()}`); });
  // The level number in the game's save file, as the game wrote it into the file system.
  await context.addInitScript(() => {
    window.storedLevel = () => {
      try {
        const saved = JSON.parse(FS.readFile('/data/gameData.json', { encoding: 'utf8' }));
        return saved.DEFAULT_HC_CONTROLLER_PAYLOAD_KEY.CurrentLevelNumber;
      } catch (e) {
        return 0;
      }
    };
  });
  const cdp = await context.newCDPSession(page);
  const figures = {};
  const results = [];

  const frame = () => page.evaluate(() => (window.Browser ? Browser.mainLoop.currentFrameNumber : 0));
  // Runs the game's frames up to frame n, then holds the loop (at once, inside the last frame's end).
  async function untilFrame(n) {
    await page.evaluate((target) => new Promise((resolve) => {
      if (Browser.mainLoop.currentFrameNumber >= target) return resolve();
      Module.postMainLoop = () => {
        if (Browser.mainLoop.currentFrameNumber < target) return;
        Browser.mainLoop.pause();
        Module.postMainLoop = null;
        resolve();
      };
      Browser.mainLoop.resume();
    }), n);
  }
  const runFrames = async (count) => untilFrame((await frame()) + count);
  // A finger event while the loop is held, then the one frame that reads it.
  async function touch(type, point) {
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [point] });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await runFrames(1);
  }
  async function tap(x, y) {
    await touch('touchStart', at(x, y));
    await touch('touchEnd');
  }
  async function draw(points) {
    await touch('touchStart', at(...points[0]));
    for (const p of points.slice(1)) await touch('touchMove', at(...p));
    await touch('touchEnd');
  }
  // Runs frames until the page says yes, a game-time minute at most.
  async function untilTrue(test, what) {
    for (let waited = 0; !(await page.evaluate(test)); waited += 10) {
      if (errors.length) throw new Error(errors[0]);
      if (waited > STEP_FRAMES_LIMIT) throw new Error(`no ${what} within a minute of game time`);
      await runFrames(10);
    }
  }
  // Runs frames until the game prints a matching line.
  async function untilLine(test, what) {
    for (let waited = 0; !lines.some(test); waited += 10) {
      if (errors.length) throw new Error(errors[0]);
      if (waited > STEP_FRAMES_LIMIT) throw new Error(`no ${what} within a minute of game time`);
      await runFrames(10);
    }
    return lines.find(test);
  }
  // The page up to its first frame, then its loop held.
  async function open(reload) {
    const started = Date.now();
    await (reload ? page.reload() : page.goto(url));
    await page.waitForFunction(() => window.Browser && Browser.mainLoop.currentFrameNumber >= 1, null,
                               { timeout: 120000, polling: 'raf' });
    const firstFrameMs = Date.now() - started;
    await page.evaluate(() => Browser.mainLoop.pause());
    return firstFrameMs;
  }
  async function step(name, body) {
    try {
      await body();
      await page.screenshot({ path: path.join(shotDir, `${results.length + 1}-${name}.png`) });
      if (errors.length) throw new Error(errors[0]);
      results.push({ name, ok: true });
      console.log(`ok: ${name}`);
    } catch (e) {
      results.push({ name, ok: false });
      console.log(`FAILED: ${name}: ${e.message}`);
      console.log(`the game's last lines:\n  ${lines.slice(-12).join('\n  ')}`);
      await page.screenshot({ path: path.join(shotDir, `${results.length}-${name}-failed.png`) }).catch(() => {});
      throw e;
    }
  }

  try {
    await step('splash', async () => {
      figures.firstFrameMs = await open(false);
      await untilFrame(20);
    });
    await step('start-screen', async () => {
      await untilFrame(115);
    });
    await step('tap-to-start', async () => {
      await tap(270, 854);
      await runFrames(30);
    });
    await step('fight-drawn', async () => {
      await untilFrame(420);
      // From the hero through both enemies of level 1's first fight.
      await draw([[268, 850], [250, 760], [230, 660], [205, 560], [180, 470], [172, 445], [230, 410],
                  [300, 375], [360, 345]]);
      await runFrames(20);
    });
    await step('success-screen', async () => {
      // The win is committed as the level ends: the stored level moves on to 2.
      await untilTrue(() => storedLevel() === 2, 'stored level 2');
      await runFrames(150);
    });
    await step('no-thanks', async () => {
      await tap(400, 552);
      const line = await untilLine((l) => l.includes('"outcome"'), 'level outcome');
      if (!line.includes('"level":1') || !line.includes('"outcome":"won"')) throw new Error(`not a won level 1: ${line}`);
      await runFrames(90);
    });
    await step('level-2-playing', async () => {
      await tap(270, 552); // NEXT LEVEL
      await runFrames(120);
      await tap(270, 854);
      // The loop runs free for a while: the frames per second of a level in this browser.
      const before = await frame();
      const wall = Date.now();
      await page.evaluate(() => Browser.mainLoop.resume());
      await page.waitForTimeout(3000);
      await page.evaluate(() => Browser.mainLoop.pause());
      figures.levelFps = Math.round(((await frame()) - before) * 10000 / (Date.now() - wall)) / 10;
    });
    await step('reload-keeps-level', async () => {
      // The last commit's write back has reached IndexedDB before the page goes.
      await page.waitForFunction(() => Module.tarvixStorage.flushes > 0 && !Module.tarvixStorage.busy &&
                                 !Module.tarvixStorage.again, null, { timeout: 30000 });
      figures.memory = await page.evaluate(() => ({
        wasmHeapBytes: wasmMemory.buffer.byteLength,
        jsHeapBytes: performance.memory ? performance.memory.usedJSHeapSize : 0,
      }));
      await open(true);
      await untilFrame(115);
      const level = await page.evaluate(() => storedLevel());
      if (level !== 2) throw new Error(`the stored level after the reload is ${level}, not 2`);
    });
    // The shop floor: its navigation mesh baked in the browser, the player walked by the joystick
    // over it, the customers walked by the crowd (the page's navigation figures say how far).
    const navigation = () => page.evaluate(() => Object.assign({}, Module.tarvixNavigation));
    await step('shop-floor-open', async () => {
      await tap(...SHOP_FLOOR_BUTTON);
      await runFrames(60);
      await tap(270, 854);
      await untilTrue(() => Module.tarvixNavigation.bakes > 0, 'navigation mesh baked');
      await runFrames(60);
    });
    await step('shop-floor-walk', async () => {
      const before = (await navigation()).surfaceMoved;
      // A thumb down on the floor, pushed up and held there for two seconds.
      await touch('touchStart', at(270, 640));
      for (let y = 630; y >= 560; y -= 10) await touch('touchMove', at(270, y));
      await runFrames(120);
      await touch('touchEnd');
      const walked = (await navigation()).surfaceMoved - before;
      if (walked < 2) throw new Error(`the player walked ${walked.toFixed(2)} over the floor, not 2 or more`);
      figures.playerWalked = Math.round(walked * 10) / 10;
    });
    await step('customers-walk', async () => {
      await untilTrue(() => Module.tarvixNavigation.agentsAdded >= 2 && Module.tarvixNavigation.crowdWalked > 10,
                      'two customers walking 10 units');
      const nav = await navigation();
      figures.customers = nav.agentsAdded;
      figures.customersWalked = Math.round(nav.crowdWalked);
      figures.navigationHeapBytes = await page.evaluate(() => Module.tarvixRecast.HEAPU8.length);
      // The loop runs free for a while: the frames per second of the shop floor in this browser.
      const before = await frame();
      const wall = Date.now();
      await page.evaluate(() => Browser.mainLoop.resume());
      await page.waitForTimeout(3000);
      await page.evaluate(() => Browser.mainLoop.pause());
      figures.shopFloorFps = Math.round(((await frame()) - before) * 10000 / (Date.now() - wall)) / 10;
    });
  } catch (e) {
    // Reported by its step.
  } finally {
    await browser.close();
    server.close();
  }
  for (const l of lines.filter((x) => x.startsWith("HTTP"))) console.log(l);
  console.log(`figures: ${JSON.stringify(figures)}`);
  const passed = results.filter((r) => r.ok).length;
  const failed = results.length - passed;
  console.log(`web-e2e: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 && passed === 11 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
