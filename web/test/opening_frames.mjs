// Times each scene's opening in the page: plays a scenario in the canvas in
// headless chromium and gives, per scene met, its animation frames from the
// cross-fade into it (the second before it is first seen) to kOpenSeconds of
// game time after: their count, the worst and the ones over 33 ms. The
// frames before the first one shown are the page's start-up, given apart.
//   node web/test/opening_frames.mjs WEB_BUILD_DIR [SCENARIO] [WIDTHxHEIGHT] [SHOT_DIR]
// SCENARIO defaults to whole_game.txt, the page to 1024x768; with SHOT_DIR,
// shots of the page are taken as each scene opens (a shot takes a few
// frames, so the frames are timed without them too). PAGE_LOG=1 prints the
// page's console. browser_test.mjs times the front end with openings().
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, serve } from './page_host.mjs';

const kOpenSeconds = 3;
const kFadeSeconds = 1;

// Each animation frame of the page, as [ms since the frame before, game
// time, performance.now()], into window.pinecampFrames; and the running
// scene, read a few times a second (reading it costs a frame a little), into
// window.pinecampScenes as [game time, scene].
function watchFrames() {
  window.pinecampFrames = [];
  window.pinecampScenes = [];
  let last = null;
  let lastT = -1;
  function look(now) {
    try {
      const t = Module._pinecamp_time();
      if (last !== null) window.pinecampFrames.push([now - last, t, now]);
      if (t - lastT >= 0.2) {
        lastT = t;
        const scene = JSON.parse(UTF8ToString(Module._pinecamp_state())).scene;
        const seen = window.pinecampScenes;
        if (!seen.length || seen[seen.length - 1][1] !== scene) seen.push([t, scene]);
      }
    } catch {
      // the program has not started yet
    }
    last = now;
    if (!window.pinecamp || window.pinecamp.status === null) requestAnimationFrame(look);
  }
  requestAnimationFrame(look);
}

// Shots of the page as each scene is first seen, until the program ends.
async function shootOpenings(page, dir) {
  mkdirSync(dir, { recursive: true });
  let seen = 0;
  while (!(await page.evaluate(() => window.pinecamp && pinecamp.status !== null))) {
    const scenes = await page.evaluate(() => window.pinecampScenes);
    if (scenes.length > seen) {
      const name = scenes[seen][1] || 'none';
      seen = scenes.length;
      for (let i = 0; i < 4; ++i) {
        const t = await page.evaluate(() => Module._pinecamp_time());
        await page.screenshot({ path: path.join(dir,
          `${String(seen).padStart(2, '0')}_${name}_${i}_t${t.toFixed(2)}.png`) });
      }
    }
    await page.waitForTimeout(20);
  }
}

// Plays `scenario` in the canvas of a new page of `context` and returns its
// start-up (ms from navigation to the first frame shown, and the worst frame
// till then), its frames from then on ([ms, game time]) and its openings:
// [{scene, from (game time), frames, worst: [ms, t], over: [[ms, t]...]}].
export async function openings(context, base, scenario, { timeout = 900000, shotDir } = {}) {
  const page = await context.newPage();
  await page.addInitScript(watchFrames);
  if (process.env.PAGE_LOG) page.on('console', (m) => console.log('page: ' + m.text()));
  await page.goto(`${base}pinecamp.html?scenario=${scenario}`);
  if (shotDir) await shootOpenings(page, shotDir);
  await page.waitForFunction(() => window.pinecamp && pinecamp.status !== null, null,
    { timeout, polling: 500 });
  const { all, scenes, firstDraw } = await page.evaluate(() => ({
    all: window.pinecampFrames, scenes: window.pinecampScenes, firstDraw: pinecamp.firstDraw }));
  await page.close();
  // The frames up to the one that shows the first drawing are the page's start-up.
  const shown = all.findIndex(([, , now]) => now > firstDraw);
  const startup = { ms: all[shown][2],
    worst: Math.max(...all.slice(0, shown + 1).map(([ms]) => ms)) };
  const frames = all.slice(shown + 1).map(([ms, t]) => [ms, t]);
  // Before its first scene the game shows nothing.
  const named = scenes.filter(([, scene]) => scene);
  return { startup, frames, openings: named.map(([from, scene], i) => {
    const next = i + 1 < named.length ? named[i + 1][0] : Infinity;
    const opening = frames.filter(([, t]) => t >= from - kFadeSeconds - 0.25 &&
      t <= Math.min(next, from + kOpenSeconds));
    const worst = opening.reduce((a, b) => (b[0] > a[0] ? b : a), [0, from]);
    return { scene, from, frames: opening.length, worst,
      over: opening.filter(([ms]) => ms > 33) };
  }) };
}

export function describe(opening) {
  const { scene, from, frames, worst, over } = opening;
  return `${scene.padEnd(26)} t=${from.toFixed(2).padStart(7)}: ${String(frames).padStart(4)} ` +
    `frames, worst ${worst[0].toFixed(1).padStart(6)} ms at t=${worst[1].toFixed(3)}, ` +
    `${over.length} over 33 ms` +
    (over.length ? ` (${over.slice(0, 12).map(([ms, t]) => `${ms.toFixed(0)}@${t.toFixed(2)}`)
      .join(' ')}${over.length > 12 ? ' ...' : ''})` : '');
}

async function main() {
  const [webDir, scenario = 'whole_game.txt', size = '1024x768', shotDir] =
    process.argv.slice(2);
  if (!webDir) {
    console.error('usage: opening_frames.mjs WEB_BUILD_DIR [SCENARIO] [WIDTHxHEIGHT] [SHOT_DIR]');
    process.exit(2);
  }
  const [width, height] = size.split('x').map(Number);
  const { server, url } = await serve(webDir);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext({ viewport: { width, height } });
    const played = await openings(context, url, scenario, { shotDir });
    const all = played.frames.map(([ms]) => ms).sort((a, b) => a - b);
    console.log(`${scenario} in the canvas at ${size}: ${all.length} frames, median ` +
      `${all[all.length >> 1].toFixed(1)} ms, worst ${all[all.length - 1].toFixed(1)} ms, ` +
      `${all.filter((ms) => ms > 33).length} over 33 ms, ${all.filter((ms) => ms > 34).length} ` +
      'over 2 display frames; the openings:');
    console.log(`start-up: the first frame shown ${played.startup.ms.toFixed(0)} ms after ` +
      `navigation, frames till then up to ${played.startup.worst.toFixed(0)} ms`);
    for (const opening of played.openings) console.log(describe(opening));
  } finally {
    await browser.close();
    server.kill();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
