// Times the browser build's frame loop in headless chromium at 1024 x 768,
// each run in a fresh browser, and prints one JSON line per run:
//   node web/bench/frame_figures.mjs WEB_BUILD_DIR [RUNS]
// - firstFrame: ms from navigation to the first draw call on the canvas
// - the kayak race played in the canvas (game time > 1.1 s), the frame of
//   the scenario's shot on its own (shotFrame) and left out of the rest:
//   frames, median, p99, worst, over33 (ms between animation frames),
//   cpuPerFrame (the page's main thread, ms of CPU time per frame) and
//   steps (how many 1/60 s game steps each animation frame showed: 0 shows
//   the same picture again, 2 or more skip one)
// - opening: the activity select's frames before the race (game time <= 1.1 s)
// The download's size (.wasm and .js gzipped) comes first.
import { execSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { firstFrame, launchChromium, serve } from '../test/page_host.mjs';

const [dir, runsArg] = process.argv.slice(2);
if (!dir) {
  console.error('usage: frame_figures.mjs WEB_BUILD_DIR [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg) || 3;
// The race begins after the activity select's first second.
const kRaceFrom = 1.1;
// The scenario's `shot` falls between these game times.
const kShotFrom = 47;
const kShotTo = 49.5;

const gzipped = (file) => gzipSync(readFileSync(path.join(dir, file)), { level: 9 }).length;
console.log(JSON.stringify({ wasmGzip: gzipped('pinecamp.wasm'), jsGzip: gzipped('pinecamp.js') }));

const { server, url: base } = await serve(dir);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const at = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
const round = (ms) => Math.round(ms * 100) / 100;

function stepsPerFrame(frames) {
  const counts = { 0: 0, 1: 0, 2: 0, more: 0 };
  for (let i = 1; i < frames.length; ++i) {
    const [, t] = frames[i];
    const [, before] = frames[i - 1];
    if (t <= kRaceFrom || t < before) continue;
    const steps = Math.round((t - before) * 60);
    counts[steps <= 2 ? steps : 'more'] += 1;
  }
  return counts;
}

// Plays the race, reading the main thread's CPU time and the game time
// every quarter second: [game time, CPU ms, frames so far].
async function race(browser) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  await page.goto(base + 'pinecamp.html?scenario=kayak_race.txt');
  const samples = [];
  for (let done = false; !done; await sleep(250)) {
    // Before the runtime is up, its exports throw.
    const now = await page.evaluate(() => {
      try {
        return [pinecamp.status, Module._pinecamp_time(), pinecamp.frames.length];
      } catch {
        return [null, -1, 0];
      }
    });
    const { metrics } = await cdp.send('Performance.getMetrics');
    samples.push([now[1], metrics.find((m) => m.name === 'ThreadTime').value * 1000, now[2]]);
    done = now[0] !== null;
  }
  const { frames, status } = await page.evaluate(() => pinecamp);
  await context.close();
  return { frames, status, samples };
}

function raceFigures({ frames, status, samples }) {
  const near = frames.map((frame, i) => [frame, i])
    .filter(([[, t]]) => t > kShotFrom && t < kShotTo);
  const [[shotMs, shotT], shotIndex] = near.reduce((a, b) => (b[0][0] > a[0][0] ? b : a));
  const raceMs = frames.filter(([, t], i) => t > kRaceFrom && i !== shotIndex).map(([ms]) => ms);
  const sorted = [...raceMs].sort((a, b) => a - b);
  // CPU time over the race, the quarter second holding the shot left out.
  let cpu = 0;
  let cpuFrames = 0;
  for (let i = 1; i < samples.length; ++i) {
    const [t0, cpu0, frames0] = samples[i - 1];
    const [t1, cpu1, frames1] = samples[i];
    if (t0 <= kRaceFrom || (shotT >= t0 && shotT <= t1)) continue;
    cpu += cpu1 - cpu0;
    cpuFrames += frames1 - frames0;
  }
  const opening = frames.filter(([, t]) => t <= kRaceFrom).map(([ms]) => Math.round(ms));
  return {
    status, frames: raceMs.length, median: round(at(sorted, 0.5)), p99: round(at(sorted, 0.99)),
    worst: round(sorted[sorted.length - 1]), over33: raceMs.filter((ms) => ms > 33).length,
    shotFrame: round(shotMs), cpuPerFrame: round(cpu / cpuFrames), steps: stepsPerFrame(frames),
    opening: {
      frames: opening.length, worst: Math.max(...opening),
      sum: opening.reduce((a, b) => a + b, 0), over33: opening.filter((ms) => ms > 33).length,
      ms: opening,
    },
  };
}

try {
  for (let run = 0; run < runs; ++run) {
    const load = execSync('cat /proc/loadavg').toString().split(' ').slice(0, 3).join(' ');
    const browser = await launchChromium();
    try {
      const first = Math.round(await firstFrame(browser, base));
      console.log(JSON.stringify({ load, firstFrame: first, ...raceFigures(await race(browser)) }));
    } finally {
      await browser.close();
    }
  }
} finally {
  server.kill();
}
