// Plays the browser build in headless chromium, as a player and as the
// scenario runner does, and checks it against the native build:
//   node web/test/browser_test.mjs WEB_BUILD_DIR NATIVE_PINECAMP [SHOT_DIR]
// Serves WEB_BUILD_DIR with python3's http.server, then: times the first
// frame; plays scenarios in the page and compares their dumps with the native
// program's; taps through the front end with real pointer events (mouse and
// touch), its art drawn by the page's art workers, and times each scene's
// opening in the canvas; unlocks a dress-up style, reloads and finds it
// kept; and takes shots of the page at two sizes. Exits non-zero on the
// first failed check.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, openings } from './opening_frames.mjs';
import { firstFrame, launchChromium, serve } from './page_host.mjs';

const [webDir, nativeProgram, shotDir] = process.argv.slice(2);
if (!webDir || !nativeProgram) {
  console.error('usage: browser_test.mjs WEB_BUILD_DIR NATIVE_PINECAMP [SHOT_DIR]');
  process.exit(2);
}
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const kDesign = { width: 1024, height: 768 };

function fail(message) {
  throw new Error(message);
}

// The native program's dumps of `scenario`, and the shots it took (by file
// name), run in a folder of its own (the shots a scenario takes land there).
function nativeRun(scenario) {
  const dir = mkdtempSync(path.join(tmpdir(), 'pinecamp-native-'));
  try {
    const out = execFileSync(path.resolve(nativeProgram),
      ['--headless', '--script', path.join(root, 'tests/scenarios', scenario)],
      { cwd: dir, maxBuffer: 1 << 30, stdio: ['ignore', 'pipe', 'ignore'] });
    const shots = Object.fromEntries(readdirSync(dir).filter((f) => f.endsWith('.png'))
      .map((f) => [f, readFileSync(path.join(dir, f))]));
    return { dumps: out.toString().split('\n').filter(Boolean), shots };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function nativeDumps(scenario) {
  return nativeRun(scenario).dumps;
}

// Opens the page with `query` and waits for the program to end; `shots`
// (file names) are compared in the page with the native program's PNGs of
// the same names: the mean difference of their channels, out of 255.
async function playScenario(context, base, query, timeout, shots = {}) {
  const page = await context.newPage();
  await page.goto(base + 'pinecamp.html' + query);
  await page.waitForFunction(() => window.pinecamp && window.pinecamp.status !== null, null,
    { timeout, polling: 250 });
  const result = await page.evaluate(() => ({
    status: pinecamp.status, dumps: pinecamp.dumps, frames: pinecamp.frames,
  }));
  result.shots = {};
  for (const [name, native] of Object.entries(shots)) {
    // The page's PNG follows its shot within a few frames.
    await page.waitForFunction((file) => FS.analyzePath('/' + file).exists, name,
      { timeout: 10000 }).catch(() => fail(`${query}: the page wrote no shot ${name}`));
    result.shots[name] = await page.evaluate(async ([file, nativeBase64]) => {
      const pixels = async (bytes) => {
        const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0);
        return context.getImageData(0, 0, picture.width, picture.height);
      };
      const page = await pixels(FS.readFile('/' + file));
      const native = await pixels(Uint8Array.from(atob(nativeBase64), (c) => c.charCodeAt(0)));
      if (page.width !== native.width || page.height !== native.height)
        return { size: `${page.width}x${page.height}`, nativeSize: `${native.width}x${native.height}` };
      let difference = 0;
      let transparent = 0;
      for (let i = 0; i < page.data.length; i += 4) {
        if (page.data[i + 3] !== 255) ++transparent;
        for (let c = 0; c < 3; ++c) difference += Math.abs(page.data[i + c] - native.data[i + c]);
      }
      return { size: `${page.width}x${page.height}`, transparent,
        difference: difference / (page.width * page.height * 3) };
    }, [name, native.toString('base64')]);
  }
  await page.close();
  return result;
}

// A shot in the page shows what the native one shows: the same size, opaque,
// and on average within a few levels of it (drawn by WebGL there and by
// SDL's software renderer here, with the river a fraction of a step on).
function compareShots(name, got) {
  for (const [file, shot] of Object.entries(got.shots)) {
    if (shot.nativeSize)
      fail(`${name}: the page's ${file} is ${shot.size}, the native one ${shot.nativeSize}`);
    if (shot.transparent > 0) fail(`${name}: ${shot.transparent} pixels of ${file} are not opaque`);
    if (shot.difference > 4)
      fail(`${name}: ${file} differs from the native shot by ${shot.difference.toFixed(2)} levels`);
    console.log(`ok: ${name}: ${file} (${shot.size}) within ${shot.difference.toFixed(2)} ` +
      'levels of the native shot');
  }
}

function compareDumps(name, got, want) {
  if (got.status !== 0) fail(`${name}: the page's program ended with status ${got.status}`);
  if (!got.dumps || got.dumps.length !== want.length)
    fail(`${name}: ${got.dumps ? got.dumps.length : 0} dumps in the page, ${want.length} native`);
  got.dumps.forEach((line, i) => {
    if (line !== want[i]) fail(`${name}: dump ${i + 1} differs from the native build's`);
  });
  console.log(`ok: ${name}: ${want.length} dumps equal to the native build's`);
}

async function state(page) {
  return page.evaluate(() => pinecamp.state());
}

async function waitForScene(page, scene, timeout = 60000) {
  await page.waitForFunction((s) => {
    try { return pinecamp.state().scene === s; } catch { return false; }
  }, scene, { timeout, polling: 100 }).catch(async (error) => {
    const now = await state(page).catch(() => ({ scene: '(no game)', t: 0 }));
    fail(`waiting for ${scene}, the game is in ${now.scene} at t=${now.t}: ${error.message}`);
  });
}

// Waits for `seconds` of game time: a card the host shows (an interstitial)
// holds the game's time while it covers the game.
async function waitGame(page, seconds, timeout = 60000) {
  const from = (await state(page)).t;
  await page.waitForFunction((until) => pinecamp.state().t >= until, from + seconds,
    { timeout, polling: 100 }).catch((error) => {
    fail(`waiting for ${seconds} s of game time from t=${from}: ${error.message}`);
  });
}

// Where design point (x, y) (y up, as scenarios give them) is in the page,
// on the canvas as the page shows it.
async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return [box.x + (x / kDesign.width) * box.width,
    box.y + ((kDesign.height - y) / kDesign.height) * box.height];
}

// A tap at design point (x, y), by the mouse or a finger.
async function tap(page, x, y, by) {
  const [px, py] = await pagePoint(page, x, y);
  if (by === 'touch') await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
}

async function frontEnd(browser, base, by) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 },
    hasTouch: by === 'touch' });
  const page = await context.newPage();
  await page.goto(base + 'pinecamp.html');
  await waitForScene(page, 'Zentrovask_LoadingScreen');
  await tap(page, 512, 384, by);
  await waitForScene(page, 'HelloWorld');
  // The title's buttons are up after 2 s.
  await waitGame(page, 2.5);
  await tap(page, 453.1, 265.2, by);
  await waitForScene(page, 'Level_Screen');
  await waitGame(page, 1);
  await tap(page, 163.15, 423.6, by);
  await waitForScene(page, 'Flappy_Girl_View');
  const s = await state(page);
  console.log(`ok: front end by ${by}: splash, title, activity select, then ${s.scene} at t=${s.t.toFixed(2)} s`);
  // The art is drawn off the page's thread: with no worker up it would
  // all be drawn on it again, a full-screen picture stalling a frame.
  const art = await page.evaluate(() => ({
    up: pinecampArt.workers.filter((w) => w.state !== 'lost').length, drawn: pinecampArt.drawn,
  }));
  const workers = `${art.up} art workers up, ${art.drawn} drawings from them`;
  if (!art.up || !art.drawn) fail(`front end by ${by}: ${workers}`);
  console.log(`ok: front end by ${by}: ${workers}`);
  await context.close();
}

// The front end played by its scenario in the canvas, each scene's opening
// timed (a figure, as the kayak race's frames are).
async function frontEndOpenings(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const played = await openings(context, base, 'front_end.txt', { timeout: 120000 });
  for (const opening of played.openings) console.log(`figure: opening of ${describe(opening)}`);
  await context.close();
}

// Dress-up's hair style 7 is locked behind a video; watching it frees the
// hair for good, and a reload finds it free.
async function unlockKept(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(base + 'pinecamp.html');
  await waitForScene(page, 'HelloWorld', 60000);
  await waitGame(page, 2.5);
  await tap(page, 453.1, 265.2, 'mouse');
  await waitForScene(page, 'Level_Screen');
  await waitGame(page, 1);
  await tap(page, 956.39, 427.2, 'mouse');
  await page.waitForFunction(() => pinecamp.state().scene !== 'Level_Screen', null, { timeout: 10000 });
  const dressup = (await state(page)).scene;
  await waitGame(page, 1.5);
  // The store before the taps: the watch button grants the reward at once,
  // at times before the page is read again after the tap.
  const before = (await state(page)).store;
  // Hair, its page 2, style 7 (locked: the video offer opens), watch.
  const steps = [[84.7, 548.73, 2], [940.3, 55.51, 2], [936.3, 464.87, 1], [512, 240.273, 0]];
  for (const [x, y, after] of steps) {
    await tap(page, x, y, 'mouse');
    if (after) await waitGame(page, after);
  }
  await page.waitForFunction((known) => {
    const store = pinecamp.state().store;
    return Object.keys(store).some((k) => store[k] === true && !(k in known));
  }, before, { timeout: 60000, polling: 250 }).catch(async (error) => {
    const now = await state(page);
    await context.close();
    fail(`no unlock stored after watching the video (${now.scene}, t=${now.t}): ${error.message}`);
  });
  const store = (await state(page)).store;
  const unlocked = Object.keys(store).filter((k) => store[k] === true && !(k in before));
  await page.evaluate(() => pinecamp.save());
  await page.reload();
  await waitForScene(page, 'Zentrovask_LoadingScreen');
  const kept = (await state(page)).store;
  for (const key of unlocked)
    if (kept[key] !== true) fail(`the unlock ${key} was not kept over a reload`);
  console.log(`ok: ${dressup}: unlocked ${unlocked.join(', ')} by taps, kept over a reload`);
  await context.close();
}

// The page's own reads for the sound check, through a session of its own:
// Playwright evaluates everything as a user gesture, which would unlock the
// page's sound before any tap.
async function readWithoutGesture(page) {
  const session = await page.context().newCDPSession(page);
  return async (expression) => {
    const { result, exceptionDetails } = await session.send('Runtime.evaluate',
      { expression, returnByValue: true });
    return exceptionDetails ? null : result.value;
  };
}

// Browsers start the game's sound suspended until the player touches the
// page; the first tap, by the mouse or a finger, lets it play.
async function soundUnlocked(browser, base, by) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 },
    hasTouch: by === 'touch' });
  const page = await context.newPage();
  const read = await readWithoutGesture(page);
  const sound = `(() => {
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    let t = -1;
    try { t = Module._pinecamp_time(); } catch {}
    return { state: audio ? audio.state : 'not made', t,
      active: navigator.userActivation.hasBeenActive };
  })()`;
  const until = async (test, what, ms) => {
    for (const end = Date.now() + ms; Date.now() < end;) {
      const now = await read(sound);
      if (now && test(now)) return now;
      await new Promise((r) => setTimeout(r, 50));
    }
    fail(`sound by ${by}: ${what} did not come: ${JSON.stringify(await read(sound))}`);
  };
  await page.goto(base + 'pinecamp.html');
  // The sound device is open by then.
  const before = await until((s) => s.t >= 0.5, 'half a second of the game', 60000);
  if (before.active) fail(`sound by ${by}: the page counts as touched before the first tap`);
  if (before.state !== 'suspended' && before.state !== 'not made')
    fail(`sound by ${by}: the sound is ${before.state} before the first tap ` +
      '(the browser lets it play untouched)');
  if (by === 'touch') await page.touchscreen.tap(512, 384);
  else await page.mouse.click(512, 384);
  const after = await until((s) => s.state === 'running', 'running sound after the first tap',
    5000);
  console.log(`ok: sound by ${by}: ${before.state} before the first tap, ${after.state} after it`);
  await context.close();
}

// How much of each page rectangle [left, top, width, height] a shot of the
// page fills with `colour` ([r, g, b], give or take a little).
async function shareOfColour(page, rects, colour) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async ({ png, rects, colour }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return rects.map(([left, top, width, height]) => {
      const x = Math.max(0, Math.round(left)), y = Math.max(0, Math.round(top));
      const w = Math.min(canvas.width, Math.round(left + width)) - x;
      const h = Math.min(canvas.height, Math.round(top + height)) - y;
      if (w <= 0 || h <= 0) return 0;
      const pixels = context.getImageData(x, y, w, h).data;
      let hits = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (colour.every((c, k) => Math.abs(pixels[i + k] - c) <= 12)) ++hits;
      return hits / (w * h);
    });
  }, { png, rects, colour });
}

// The host's icon ad on the title (a violet button at the game's top right)
// stays on its spot of the game's picture as the page is resized, where the
// game's own frame around it goes.
async function iconAdResized(browser, base) {
  const kIconAd = { centre: [934, 667.616], size: 100 };
  const kViolet = [0x9b, 0x7b, 0xd8];
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(base + 'pinecamp.html');
  await waitForScene(page, 'HelloWorld', 60000);
  await waitGame(page, 2.5);
  const [cx, cy] = kIconAd.centre;
  const half = kIconAd.size / 2;
  // Where it was drawn in the first window, in the page.
  const [x0, y0] = await pagePoint(page, cx - half, cy + half);
  const [x1, y1] = await pagePoint(page, cx + half, cy - half);
  const first = [x0, y0, x1 - x0, y1 - y0];
  const [shown] = await shareOfColour(page, [first], kViolet);
  if (shown < 0.25)
    fail(`icon ad: ${(shown * 100).toFixed(0)}% violet on the title before a resize`);
  for (const [width, height] of [[600, 900], [1600, 1200]]) {
    await page.setViewportSize({ width, height });
    await waitGame(page, 0.5);
    const [left, top] = await pagePoint(page, cx - half, cy + half);
    const [right, bottom] = await pagePoint(page, cx + half, cy - half);
    const box = await page.locator('#canvas').boundingBox();
    const stale = [box.x + first[0], box.y + first[1], first[2], first[3]];
    const [there, before] = (await shareOfColour(page,
      [[left, top, right - left, bottom - top], stale], kViolet)).map((f) => Math.round(f * 100));
    const said = `${there}% violet where it belongs, ${before}% where it was at first`;
    if (there < 25 || before > 5) fail(`icon ad at ${width} x ${height}: ${said}`);
    console.log(`ok: icon ad at ${width} x ${height}: on its spot of the game (${said})`);
  }
  await context.close();
}

async function shots(browser, base, dir) {
  mkdirSync(dir, { recursive: true });
  for (const [width, height] of [[1280, 720], [600, 900]]) {
    const context = await browser.newContext({ viewport: { width, height } });
    const page = await context.newPage();
    await page.goto(base + 'pinecamp.html');
    await waitForScene(page, 'HelloWorld', 60000);
    // The title's buttons have risen into place 3 s in.
    await waitGame(page, 3.5);
    const file = path.join(dir, `page_${width}x${height}.png`);
    await page.screenshot({ path: file });
    console.log(`shot: ${file}`);
    await context.close();
  }
}

// The scenarios played in the page, headless and in the canvas, against the
// native program's dumps; the canvas run is timed frame by frame.
async function scenarios(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  for (const scenario of ['kayak_race.txt', 'whole_game.txt']) {
    const got = await playScenario(context, base, `?scenario=${scenario}&headless=1`, 300000);
    compareDumps(`${scenario} headless`, got, nativeDumps(scenario));
  }
  // The kayak race played in the canvas, at 1024 x 768, timed frame by frame.
  const native = nativeRun('kayak_race.txt');
  const race = await playScenario(context, base, '?scenario=kayak_race.txt', 300000,
    native.shots);
  compareDumps('kayak_race.txt in the canvas', race, native.dumps);
  compareShots('kayak_race.txt in the canvas', race);
  // The race begins after the activity select's first second: the program's
  // first scene here, so its frames are the game's start-up (the first frame
  // waits for its art), counted from the first step.
  const raceFrames = race.frames.filter(([, t]) => t > 1.1);
  const frames = raceFrames.map(([ms]) => ms);
  const worst = Math.max(...frames);
  const late = raceFrames.filter(([ms]) => ms > 33)
    .map(([ms, t]) => `${ms.toFixed(1)} ms at ${t.toFixed(2)} s`);
  const over = late.length;
  const sorted = [...frames].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  const startup = Math.max(...race.frames.filter(([, t]) => t > 0 && t <= 1.1)
    .map(([ms]) => ms));
  console.log(`figure: kayak race in the canvas at 1024 x 768: ${frames.length} frames, ` +
    `median ${median.toFixed(1)} ms, worst ${worst.toFixed(1)} ms, ${over} over 33 ms ` +
    (over ? `(${late.join(', ')}) ` : '') +
    `(the start-up in the activity select before it: worst ${startup.toFixed(1)} ms)`);
  await context.close();
}

const { server, url } = await serve(webDir);
// The autoplay policy of desktop Chrome, said outright: a page's sound waits
// for the player's first touch. (user-gesture-required holds back only the
// sound of frames from other sites: the page's own would play at once.)
const browser = await launchChromium(['--autoplay-policy=document-user-activation-required']);
// WEB_TEST_ONLY=name,name runs only those parts (first-frame, scenarios,
// front-end, sound, icon-ad, openings, unlock, shots).
const only = process.env.WEB_TEST_ONLY ? process.env.WEB_TEST_ONLY.split(',') : null;
const runs = (name) => !only || only.includes(name);
let status = 0;
try {
  if (runs('first-frame')) {
    const ms = await firstFrame(browser, url);
    console.log(`figure: navigation to the first frame drawn: ${ms.toFixed(0)} ms`);
  }
  if (runs('scenarios')) await scenarios(browser, url);
  if (runs('front-end')) {
    await frontEnd(browser, url, 'mouse');
    await frontEnd(browser, url, 'touch');
  }
  if (runs('sound')) {
    await soundUnlocked(browser, url, 'mouse');
    await soundUnlocked(browser, url, 'touch');
  }
  if (runs('icon-ad')) await iconAdResized(browser, url);
  if (runs('openings')) await frontEndOpenings(browser, url);
  if (runs('unlock')) await unlockKept(browser, url);
  if (runs('shots') && shotDir) await shots(browser, url, shotDir);
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  status = 1;
} finally {
  await browser.close();
  server.kill();
}
process.exit(status);
