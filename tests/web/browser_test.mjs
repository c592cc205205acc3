// Plays the browser build in headless Chromium emulating a phone held sideways.
// usage: node browser_test.mjs SITE_URL EXPECTED_REPLAY_LINE_FILE OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

// puppeteer-core lives in the build cache (scripts/test-web), not in the tree.
const puppeteer = createRequire(path.join(process.env.RB_NODE_DIR || '.', 'x.js'))('puppeteer-core');

const [site, expectedFile, outDir] = process.argv.slice(2);
const expectedLine = fs.readFileSync(expectedFile, 'utf8').trim();
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = {
  viewport: { width: 851, height: 393, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/120.0.0.0 Mobile Safari/537.36',
};
const failures = [];
const measured = {};

function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

async function waitFor(page, what, test, seconds, ...args) {
  try {
    await page.waitForFunction(test, { timeout: seconds * 1000, polling: 100 }, ...args);
    return true;
  } catch {
    check(false, what + ' (waited ' + seconds + ' s)');
    return false;
  }
}

const report = (page) => page.evaluate(() => window.rollbound.report());

// Page pixels of a named object, from its place on the 1280x720 letterboxed screen.
async function locate(page, objectPath) {
  return page.evaluate((p) => {
    const at = JSON.parse(UTF8ToString(Module.ccall('rb_page_locate', 'number', ['string'], [p])));
    if (!at) return null;
    const r = Module.canvas.getBoundingClientRect();
    const scale = Math.min(r.width / 1280, r.height / 720);
    return { x: r.left + (r.width - 1280 * scale) / 2 + at[0] * scale,
             y: r.top + (r.height - 720 * scale) / 2 + at[1] * scale };
  }, objectPath);
}

async function colourCount(page, file) {
  const png = await page.screenshot({ type: 'png', encoding: 'base64' });
  fs.writeFileSync(file, Buffer.from(png, 'base64'));
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const c = new OffscreenCanvas(image.width, image.height);
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, png);
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function openPage(context, query) {
  const page = await context.newPage();
  await page.emulate(phone);
  page.on('console', (m) => { if (m.type() === 'error') console.log('page: ' + m.text()); });
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  await page.goto(site + query, { waitUntil: 'load', timeout: 120000 });
  return page;
}

const root = process.getuid && process.getuid() === 0;
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: [
    ...(root ? ['--no-sandbox'] : []),  // Chromium refuses root otherwise
    '--disable-background-networking', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    '--autoplay-policy=no-user-gesture-required',
  ],
});
try {
  // A fresh phone: the world menu, play, then touch steering.
  let context = await browser.createBrowserContext();
  let page = await openPage(context, '');
  if (await waitFor(page, 'the game shows its first frame', () => window.rollbound && window.rollbound.firstFrameMs, 120)) {
    measured.firstFrameAfterMainMs = Math.round(await page.evaluate(() => window.rollbound.firstFrameMs));
    measured.firstFrameSinceNavigationMs = Math.round(await page.evaluate(() => window.rollbound.firstFrameSinceLoadMs));
    const playPath = 'Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn';
    await waitFor(page, 'the world menu shows its play button', (p) => {
      return JSON.parse(UTF8ToString(Module.ccall('rb_page_locate', 'number', ['string'], [p]))) !== null;
    }, 30, playPath);
    await new Promise((r) => setTimeout(r, 1000));
    const colours = await colourCount(page, path.join(outDir, 'world_menu.png'));
    check(colours > 64, 'the world menu draws in many colours (' + colours + ')');
    check((await report(page)).screen === 'menu', 'the world menu is the screen shown');

    const play = await locate(page, playPath);
    check(play !== null, 'the play button can be found on screen');
    if (play) await page.touchscreen.tap(play.x, play.y);
    await page.waitForFunction(() => window.rollbound.report().screen === 'game_play', { timeout: 15000 }).catch(() => {});
    const inLevel = await report(page);
    check(inLevel.screen === 'game_play' && inLevel.level === 1, 'a tap on play starts level 1 (screen ' +
          inLevel.screen + ', level ' + inLevel.level + ')');
    await new Promise((r) => setTimeout(r, 1500));  // let the ball settle
    await page.screenshot({ path: path.join(outDir, 'level_1.png') });
    await page.emulate({ ...phone, viewport: { ...phone.viewport, width: 393, height: 851, isLandscape: false } });
    check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
          'held upright, the page asks to turn the phone');
    await page.emulate(phone);
    await new Promise((r) => setTimeout(r, 500));

    const before = (await report(page)).ball;
    const right = await locate(page, 'Main/Controls/Right');
    const jump = await locate(page, 'Main/Controls/Jump');
    check(right !== null && jump !== null, 'the on-screen right and jump buttons are shown');
    if (right && jump && before) {
      const cdp = await page.createCDPSession();
      await touch(cdp, 'touchStart', [right]);
      await new Promise((r) => setTimeout(r, 1200));
      await touch(cdp, 'touchStart', [right, jump]);  // a second finger while the first holds
      await new Promise((r) => setTimeout(r, 300));
      await touch(cdp, 'touchEnd', []);
      await new Promise((r) => setTimeout(r, 300));
      const after = (await report(page)).ball;
      check(after && after[0] - before[0] > 1, 'holding right with a finger rolls the ball right (x ' +
            before[0].toFixed(2) + ' -> ' + (after ? after[0].toFixed(2) : 'none') + ')');
      await page.screenshot({ path: path.join(outDir, 'level_1_moved.png') });
    }
  }
  await context.close();

  // Another fresh phone: level 1's solution through the page, then a reload keeps its coins.
  context = await browser.createBrowserContext();
  page = await openPage(context, '?replay=map_1&level=1');
  if (await waitFor(page, 'the replay run ends', () => window.rollbound && window.rollbound.done, 300)) {
    const lines = await page.evaluate(() => window.rollbound.lines);
    const line = lines.find((l) => l.startsWith('{'));
    check(line === expectedLine, 'the replay prints the same JSON line as the headless runner');
    if (line && line !== expectedLine) {
      fs.writeFileSync(path.join(outDir, 'replay_browser.json'), line + '\n');
      console.log('  see ' + path.join(outDir, 'replay_browser.json') + ' and ' + expectedFile);
    }
    const result = line ? JSON.parse(line) : {};
    check(result.won === true && result.stars === 3, 'the replay wins level 1 with three stars (won ' +
          result.won + ', stars ' + result.stars + ')');
    await page.goto(site, { waitUntil: 'load', timeout: 120000 });
    if (await waitFor(page, 'the reloaded game starts', () => window.rollbound && window.rollbound.firstFrameMs, 120)) {
      const after = await report(page);
      check(result.coinBalance > 0 && after.coinBalance === result.coinBalance,
            'a reload keeps the coins the replay won (' + result.coinBalance + ' -> ' + after.coinBalance + ')');
    }
  }
  await context.close();
} finally {
  await browser.close();
}
console.log('measured: ' + JSON.stringify(measured));
if (failures.length) {
  console.log(failures.length + ' check(s) failed');
  process.exit(1);
}
console.log('all browser checks passed');
