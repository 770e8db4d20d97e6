// The browser's figures, for the program and for the bare Qt Widgets window built with the same Qt
// (bench/web/BareWindow.cpp): what a first visit transfers, and when the window is first drawn
// after navigation, cold and on a second visit. Measures; asserts nothing.
//
//   node tests/web/measure.mjs SITE_DIR BARE_DIR [ROUNDS]
//
// "Drawn" is the program's own mark of its first paint ("vareldo-drawn"), read on the page's
// timeline, whose origin is the navigation. A cold visit has a fresh profile; the second visit
// reloads the page in the same profile, with the service worker and the browser's cache warm.
import { spawn } from 'node:child_process';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [site, bare, rounds = '5'] = process.argv.slice(2);
const serveScript = new URL('./serve.mjs', import.meta.url).pathname;

async function serve(folder) {
  const server = spawn(process.execPath, [serveScript, folder, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
    env: { ...process.env, VARELDO_SERVE_LOG: '1' },
  });
  const sent = [];
  const url = await new Promise(resolve => {
    let rest = '';
    server.stdout.on('data', data => {
      rest += data;
      const lines = rest.split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const started = /serving (http:\S+)/.exec(line);
        if (started)
          resolve(started[1]);
        const file = /^sent (\S+) (\d+) (\S+)$/.exec(line);
        if (file)
          sent.push({ path: file[1], bytes: Number(file[2]), encoding: file[3] });
      }
    });
  });
  return { server, url, sent };
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = bytes => (bytes / 1e6).toFixed(2);

const browser = await chromium.launch({
  executablePath: process.env.VARELDO_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

async function drawnAt(page) {
  await page.waitForFunction(() => performance.getEntriesByName('vareldo-drawn').length > 0, null, { timeout: 60_000 });
  return page.evaluate(() => performance.getEntriesByName('vareldo-drawn')[0].startTime);
}

async function measure(name, folder) {
  const { server, url, sent } = await serve(folder);
  const cold = [];
  const warm = [];
  let firstVisit = [];
  for (let round = 0; round < Number(rounds); ++round) {
    const context = await browser.newContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } });
    const page = await context.newPage();
    sent.length = 0;
    await page.goto(url);
    cold.push(await drawnAt(page));
    // The service worker, where there is one, keeps the site before the visit counts as done.
    await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.getRegistration()
      .then(registration => registration && navigator.serviceWorker.ready));
    await page.waitForTimeout(500);
    firstVisit = [...sent];
    await page.reload();
    warm.push(await drawnAt(page));
    await context.close();
  }
  server.kill();
  // What the first visit fetched, as the server sent it, and the same files precompressed by gzip.
  const transferred = firstVisit.reduce((sum, file) => sum + file.bytes, 0);
  const gzip = firstVisit.reduce((sum, file) => {
    const plain = join(folder, decodeURIComponent(file.path.endsWith('/') ? file.path + 'index.html' : file.path));
    try {
      return sum + statSync(plain + '.gz').size;
    } catch {
      return sum + statSync(plain).size;
    }
  }, 0);
  const encodings = [...new Set(firstVisit.map(file => file.encoding))].join(', ');
  console.log(`${name}: first visit ${megabytes(transferred)} MB sent (${encodings}; ${megabytes(gzip)} MB as gzip), ` +
    `${firstVisit.length} requests; drawn ${Math.round(median(cold))} ms cold, ${Math.round(median(warm))} ms on a ` +
    `second visit (medians of ${rounds})`);
}

await measure('Vareldo', site);
await measure('bare window', bare);
await browser.close();
