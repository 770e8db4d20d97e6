// The browser's Vareldo in Debian's Chromium, driven by playwright-core: as a pupil uses it from the
// keyboard, reading what it shows through the page's accessibility elements, the printed PDF and
// the picture's colours. scripts/web runs it with node's test runner:
//
//   VARELDO_SITE=build-web/site VARELDO_REPO=. node --test tests/web/browser.test.mjs
//
// Each test has a browser context of its own: its own language, screen, caches and service worker.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const site = process.env.VARELDO_SITE;
const repo = process.env.VARELDO_REPO;
assert.ok(site && repo, 'VARELDO_SITE and VARELDO_REPO name the site and the source tree');

const worked = {
  italian: { locale: 'it-IT', result: 'Imposte Totali: €34.210,00' },
  english: { locale: 'en-US', result: 'Imposte Totali: €34,210.00' },
};
const barColours = { red: [0xff, 0x00, 0x00], blue: [0x00, 0x00, 0xff], green: [0x00, 0x80, 0x00] };

// The Tab stops of each page, as the window's own tests pin them; the tab row follows the last.
const keyboardOrder = new Map(readFileSync(join(repo, 'tests/support/KeyboardOrder.txt'), 'utf8')
  .split('\n').filter(line => /^\d/.test(line))
  .map(line => { const [page, ...stops] = line.trim().split(/\s+/); return [Number(page), [...stops, 'PageControl1']]; }));

// --- the site on a server of its own, and Chromium -----------------------------------------------
const servers = [];
async function serve(overlay, missing = []) {
  const server = spawn(process.execPath, [join(repo, 'tests/web/serve.mjs'), site, '0', ...(overlay ? [overlay] : [])],
    { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, VARELDO_SERVE_MISSING: missing.join(',') } });
  servers.push(server);
  const address = await new Promise((resolve, reject) => {
    server.stdout.on('data', data => {
      const found = /serving (http:\S+)/.exec(String(data));
      if (found)
        resolve(found[1]);
    });
    server.on('exit', code => reject(new Error(`the server ended with ${code}`)));
  });
  return address;
}

let browser;
let siteUrl;
const kept = mkdtempSync(join(tmpdir(), 'vareldo-web-'));

before(async () => {
  siteUrl = await serve();
  // As the machine's probe starts it: no connections of its own beyond the page's.
  browser = await chromium.launch({
    executablePath: process.env.VARELDO_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  for (const server of servers)
    server.kill();
  rmSync(kept, { recursive: true, force: true });
});

// --- the program on a page -------------------------------------------------------------------------
class Vareldo {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', error => this.errors.push(error.message));
  }

  static async open(context, url = siteUrl) {
    const vareldo = new Vareldo(await context.newPage());
    await vareldo.load(url);
    return vareldo;
  }


  // Until the program marks the first paint of its window; then the page's elements that a
  // screen reader reads are switched on, and the keyboard goes to the window.
  async load(url) {
    await this.page.goto(url);
    await this.ready();
  }

  async ready() {
    await this.page.waitForFunction(() => performance.getEntriesByName('vareldo-drawn').length > 0, null,
      { timeout: 60_000 });
    await this.page.locator('button.hidden-visually-read-by-screen-reader').dispatchEvent('click');
    await this.page.locator('canvas.qt-window-content').first().focus();
    this.pageIndex = 0;
    this.stop = keyboardOrder.get(0).length - 1; // the tab row
  }

  // Qt's windows on the page: the main window, and a box when one shows.
  windows() {
    return this.page.locator('.qt-window').count();
  }

  // Back to the tab row, then Ctrl+Tab to the next page; the focus stays on the row.
  async nextPage() {
    await this.tabTo('PageControl1');
    await this.page.keyboard.press('Control+Tab');
    this.pageIndex = (this.pageIndex + 1) % keyboardOrder.size;
    this.stop = keyboardOrder.get(this.pageIndex).length - 1;
  }

  // Tab or Shift+Tab, whichever is shorter, to the named control of the page shown.
  async tabTo(name) {
    const stops = keyboardOrder.get(this.pageIndex);
    const target = stops.indexOf(name);
    assert.ok(target >= 0, `no Tab stop ${name} on page ${this.pageIndex}`);
    const ahead = (target - this.stop + stops.length) % stops.length;
    const [key, presses] = ahead <= stops.length - ahead ? ['Tab', ahead] : ['Shift+Tab', stops.length - ahead];
    for (let i = 0; i < presses; ++i)
      await this.page.keyboard.press(key);
    this.stop = target;
  }

  async press(name) {
    await this.tabTo(name);
    await this.page.keyboard.press('Space');
  }

  async typeInto(name, text) {
    await this.tabTo(name);
    await this.page.keyboard.press('Control+A');
    await this.page.keyboard.type(text);
  }

  // A label's text as the page gives it to a screen reader; waits until one starts so.
  async label(start) {
    const label = this.page.locator('textarea', { hasText: start }).first();
    await label.waitFor({ state: 'attached', timeout: 10_000 });
    return label.textContent();
  }

  async workedExample() {
    await this.nextPage();
    await this.typeInto('ComboBoxReddito', '100000');
    await this.press('ChecklavoroDipendente');
    await this.press('CheckContributiPre');
    await this.press('ButtonCalcolaTasse');
    return this.label('Imposte Totali');
  }

  // How many pixels of each bar colour the page shows.
  async colourCounts() {
    const picture = await this.page.screenshot({ type: 'png' });
    return this.page.evaluate(async ({ bytes, colours }) => {
      const image = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const counts = Object.fromEntries(Object.keys(colours).map(name => [name, 0]));
      for (let i = 0; i < pixels.length; i += 4)
        for (const [name, [r, g, b]] of Object.entries(colours))
          if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b)
            ++counts[name];
      return counts;
    }, { bytes: [...picture], colours: barColours });
  }

  // The page's errors, but for the one that Qt's own probing of the browser's permissions raises.
  ownErrors() {
    return this.errors.filter(message => !message.includes('Cannot pass non-string to std::string'));
  }
}

async function withContext(options, work) {
  const context = await browser.newContext(options);
  try {
    return await work(context);
  } finally {
    await context.close();
  }
}

// --- the tests ---------------------------------------------------------------------------------------
test('the window appears with no box, at its designed size, and the page bears its caption', async () => {
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const vareldo = await Vareldo.open(context);
    await vareldo.page.waitForTimeout(1000);
    assert.equal(await vareldo.windows(), 1, 'a box shows beside the window');
    const box = await vareldo.page.locator('.qt-window').first().boundingBox();
    assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 884, 666]);
    assert.equal(await vareldo.page.title(), 'VARELDO : SIMULATORE DIDATTICO DEL SISTEMA FISCALE ITALIANO');
    assert.deepEqual(vareldo.ownErrors(), []);
  });
});

for (const [language, { locale, result }] of Object.entries(worked)) {
  for (const viewport of [{ width: 1024, height: 768 }, { width: 360, height: 740 }]) {
    test(`the worked example under ${language}, ${viewport.width}×${viewport.height}`, async () => {
      await withContext({ locale, viewport }, async context => {
        const vareldo = await Vareldo.open(context);
        if (viewport.width < 884) {
          const box = await vareldo.page.locator('.qt-window').first().boundingBox();
          assert.ok(box.width <= viewport.width, `the window is ${box.width} px wide on a ${viewport.width} px screen`);
        }
        assert.equal(await vareldo.workedExample(), result);
        const counts = await vareldo.colourCounts();
        for (const [colour, pixels] of Object.entries(counts))
          assert.ok(pixels > 20, `the chart shows no ${colour} bar: ${JSON.stringify(counts)}`);
        assert.equal(await vareldo.windows(), 1);
        assert.deepEqual(vareldo.ownErrors(), []);
      });
    });
  }
}

test('printing gives a PDF of the nineteen summary lines in order on one page', async () => {
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const vareldo = await Vareldo.open(context);
    await vareldo.workedExample();
    await vareldo.nextPage();
    const opened = context.waitForEvent('page');
    await vareldo.press('Button2');
    const tab = await opened;
    const url = tab.url();
    assert.match(url, /^blob:/);
    const bytes = await vareldo.page.evaluate(async address => [...new Uint8Array(await (await fetch(address)).arrayBuffer())], url);
    const pdf = join(kept, 'summary.pdf');
    writeFileSync(pdf, Buffer.from(bytes));
    assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /^Pages:\s+1$/m);
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    const lines = text.split('\n').map(line => line.trim()).filter(line => line.length > 0);
    const expected = readFileSync(join(repo, 'tests/support/WorkedExample.h'), 'utf8')
      .split('\n').map(line => /QStringLiteral\("(.*)"\)|^\s+(separator),/.exec(line)).filter(Boolean)
      .map(found => found[1] ?? '-'.repeat(52));
    assert.equal(expected.length, 19);
    assert.deepEqual(lines, expected);
  });
});

test('the teaching page lists the documents, and choosing one opens their page', async () => {
  const documents = readFileSync(join(site, 'FAQ_DIDATTICHE.lst'), 'utf8').split('\n').filter(Boolean);
  assert.ok(documents.length > 0);
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const vareldo = await Vareldo.open(context);
    for (let page = 0; page < 3; ++page)
      await vareldo.nextPage();
    await vareldo.tabTo('ListBox1');
    // Typing a name selects the listed document that starts so; each choice opens the page.
    for (const name of documents) {
      const opened = context.waitForEvent('page');
      await vareldo.page.keyboard.type(name, { delay: 20 });
      const tab = await opened;
      await tab.waitForLoadState();
      assert.match(tab.url(), /\/FAQ_DIDATTICHE\/index\.html$/);
      const listed = await tab.locator('li').allTextContents();
      assert.deepEqual(listed, documents);
      await tab.close();
      await vareldo.page.waitForTimeout(600); // the list's search starts afresh
    }
    assert.equal(await vareldo.windows(), 1);
  });
});

test('a config.ini of the server changes a step-wise calculation made before any progressive one', async () => {
  const overlay = mkdtempSync(join(kept, 'overlay-'));
  writeFileSync(join(overlay, 'config.ini'), '[Aliquote]\nAliquota1=0,25\n');
  const url = await serve(overlay);
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const vareldo = await Vareldo.open(context, url);
    await vareldo.nextPage();
    await vareldo.typeInto('ComboBoxReddito', '100000');
    await vareldo.press('Button6');
    assert.match(await vareldo.label('Scaglione 1:'), /^Scaglione 1: €28\.000,00 \(aliquota 25%\), Tasse: €7\.000,00,/);
  });
});

test('after one visit the site opens and calculates with the network cut', async () => {
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const first = await Vareldo.open(context);
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    await first.page.close();
    await context.setOffline(true);
    const offline = await Vareldo.open(context);
    assert.equal(await offline.workedExample(), worked.italian.result);
  });
});

test('a site without config.ini says so in a box before the window, which then calculates with the built-in table', async () => {
  const url = await serve(undefined, ['config.ini']);
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const page = await context.newPage();
    await page.goto(url);
    // The box is a window of its own, shown before the main one.
    await page.locator('.qt-window').first().waitFor({ timeout: 60_000 });
    assert.equal(await page.evaluate(() => performance.getEntriesByName('vareldo-drawn').length), 0);
    assert.equal(await page.locator('.qt-window').count(), 1);
    // Qt 6.8 gives a box shown before the screen-reader elements are switched on none of its own,
    // so its caption is what can be read; its text is the desktop suites' to check.
    assert.equal(await page.locator('.qt-window .window-name').first().textContent(), 'Vareldo');
    await page.locator('canvas.qt-window-content').first().focus();
    await page.keyboard.press('Enter');
    const vareldo = new Vareldo(page);
    await vareldo.ready();
    assert.equal(await vareldo.windows(), 1);
    assert.equal(await vareldo.workedExample(), worked.italian.result);
  });
});

test("a change of the browser's language is taken at once", async () => {
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const vareldo = await Vareldo.open(context);
    await vareldo.page.evaluate(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'en-US', configurable: true });
      window.dispatchEvent(new Event('languagechange'));
    });
    assert.equal(await vareldo.workedExample(), worked.english.result);
  });
});

test("the page's screen-reader elements carry the tabs and buttons by their desktop names", async () => {
  await withContext({ locale: 'it-IT', viewport: { width: 1024, height: 768 } }, async context => {
    const vareldo = await Vareldo.open(context);
    const screen = vareldo.page.locator('#screen');
    for (const tab of ['INTRODUZIONE AL SISTEMA FISCALE ITALIANO 2024', 'IMPOSTA IRPEF LORDA', 'PROSPETTO RIASSUNTIVO', 'HELP'])
      assert.equal(await screen.getByRole('tab', { name: tab, exact: true }).count(), 1, tab);
    await vareldo.nextPage();
    for (const button of ['Calcola IMPOSTE PROGRESSIVE', 'CALCOLA I TOTALI', 'CALCOLA'])
      assert.equal(await screen.getByRole('button', { name: button, exact: true }).count(), 1, button);
  });
});
