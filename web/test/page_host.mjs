// What the browser scripts share: the build served from a local folder and
// Debian's chromium, headless, driven by playwright-core.
import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { chromium } from 'playwright-core';

async function freePort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Serves `dir` with python3's http.server on a free local port, once it
// answers: { server (kill it when done), url }.
export async function serve(dir) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
    '--directory', dir], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url + 'pinecamp.html')).ok) return { server, url };
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error('the local server did not start');
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// Headless chromium without its background traffic, with `args` besides.
export async function launchChromium(args = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...args],
  });
}

// Milliseconds from navigation to the page's first draw call on its canvas,
// at 1024 x 768, in a context of its own.
export async function firstFrame(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(url + 'pinecamp.html');
  await page.waitForFunction(() => window.pinecamp && pinecamp.firstDraw !== null, null,
    { timeout: 30000, polling: 10 });
  const ms = await page.evaluate(() => pinecamp.firstDraw);
  await context.close();
  return ms;
}
