// The play page in headless Chromium: pages made by the real program and opened from disk,
// played by mouse, keyboard and touch, printed, reloaded and checked for accessibility.
// Usage: node --test play_test.mjs, with GQ_BINARY (the program), GQ_BROWSER_MODULES (the
// node_modules folder of the browser packages) and optionally GQ_SCREENSHOTS (a folder to
// keep the screenshots in; else they go to the temporary folder with everything else).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const top = path.resolve(here, "../..");
const binary = process.env.GQ_BINARY && path.resolve(process.env.GQ_BINARY);
const modules = process.env.GQ_BROWSER_MODULES && path.resolve(process.env.GQ_BROWSER_MODULES);
assert.ok(binary && fs.existsSync(binary), "GQ_BINARY names the program");
assert.ok(modules && fs.existsSync(modules), "GQ_BROWSER_MODULES names the installed node packages");
const require = createRequire(path.join(modules, "package.json"));
const puppeteer = require("puppeteer-core");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "gq-browser-"));
const shots = process.env.GQ_SCREENSHOTS || path.join(scratch, "shots");
fs.mkdirSync(shots, { recursive: true });

// Chromium from the setting, else from PATH.
function findChromium() {
  if (process.env.GQ_CHROMIUM) return process.env.GQ_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium); or set GQ_CHROMIUM");
}

// Runs the program in the scratch folder; fails the test on a non-zero status.
function gridquill(...args) {
  const run = spawnSync(binary, args, { cwd: scratch, encoding: "utf8", env: { ...process.env, LANG: "C.UTF-8" } });
  assert.equal(run.status, 0, `gridquill ${args.join(" ")}: ${run.stderr}`);
  return run.stdout;
}

function write(name, text) {
  fs.writeFileSync(path.join(scratch, name), text);
  return name;
}

// A page and the puzzle's answers (from the program's JSON output, which the test alone reads).
function made(name, words, ...options) {
  const list = write(name + ".txt", words.join("\n") + "\n");
  gridquill("make", "--seed", "7", ...options, "-o", name + ".html", "-o", name + ".json", list);
  return { file: path.join(scratch, name + ".html"), answers: JSON.parse(fs.readFileSync(path.join(scratch, name + ".json"))) };
}

const ANIMALS = ["CAT", "DOG", "HORSE", "ZEBRA", "GIRAFFE", "MONKEY", "RABBIT", "TIGER", "LION", "OTTER"];

let browser;
let small;
const problems = []; // page errors and console errors of every page opened

before(async () => {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: path.join(scratch, "profile"),
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      // Chromium's sandbox refuses to start as root; the project's users are not root.
      ...(root ? ["--no-sandbox"] : []),
    ],
  });
  small = made("animals", ANIMALS, "--title", "Zoo </script><b>\"quoted\" & 'odd'</b>");
});

after(async () => {
  if (browser) await browser.close();
  if (!process.env.GQ_SCREENSHOTS) fs.rmSync(scratch, { recursive: true, force: true });
  assert.deepEqual(problems, [], "no page showed an error");
});

// Opens a page file in a fresh browser context (its own storage) unless `context` is given.
async function open(file, { viewport = { width: 1200, height: 900 }, context = null, touch = false } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  const page = await ctx.newPage();
  page.setDefaultTimeout(10000);
  await page.setViewport({ ...viewport, hasTouch: touch, isMobile: touch });
  page.on("pageerror", (e) => problems.push(`${path.basename(file)}: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`${path.basename(file)}: console: ${m.text()}`);
  });
  page.on("dialog", async (d) => {
    problems.push(`${path.basename(file)}: a dialog opened: ${d.message()}`);
    await d.dismiss();
  });
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector("html[data-gq-ready]");
  page.gqContext = ctx;
  return page;
}

async function close(page) {
  await page.gqContext.close();
}

// The centre of a cell (rows and columns from 1, as the JSON gives them) of puzzle n.
async function centre(page, row, column, n = 1) {
  return page.evaluate(
    (r, c, k) => {
      const cell = document.querySelectorAll(`#gq-${k} .gq-row`)[r - 1].children[c - 1];
      const grid = cell.closest(".gq-grid").getBoundingClientRect();
      if (grid.top < 0 || grid.bottom > window.innerHeight) cell.closest(".gq-grid").scrollIntoView({ block: "center" });
      const box = cell.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    },
    row,
    column,
    n,
  );
}

async function drag(page, from, to, n = 1) {
  const a = await centre(page, from.row, from.column, n);
  const b = await centre(page, to.row, to.column, n);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 3 });
  await page.mouse.move(b.x, b.y, { steps: 3 });
  await page.mouse.up();
}

// What the page shows of puzzle n: the count, the struck words, the rings, the notice.
async function shown(page, n = 1) {
  return page.evaluate((k) => {
    const section = document.getElementById(`gq-${k}`);
    const items = Array.from(section.querySelectorAll(".gq-list li"));
    return {
      count: section.querySelector(".gq-count").textContent,
      struck: items
        .filter((li) => li.classList.contains("gq-found"))
        .filter((li) => getComputedStyle(li).textDecorationLine.includes("line-through"))
        .map((li) => li.firstChild.textContent),
      labels: items.map((li) => li.lastChild.textContent),
      rings: section.querySelectorAll(".gq-marks .gq-found").length,
      revealedRings: section.querySelectorAll(".gq-marks .gq-shown").length,
      live: section.querySelector(".gq-live").textContent,
      timer: section.querySelector(".gq-timer").textContent,
      secrets: Array.from(section.querySelectorAll(".gq-secrets li")).map((li) => li.textContent),
      secretsHidden: section.querySelector(".gq-secrets").hidden,
      message: section.querySelector(".gq-message").hidden ? null : section.querySelector(".gq-message").textContent,
    };
  }, n);
}

function answer(answers, word) {
  const found = answers.words.find((w) => w.word === word);
  assert.ok(found && found.start, `the JSON places ${word}`);
  return found;
}

// The rings the page drew, as the pairs of cells they join (rows and columns from 1).
async function rings(page, selector, n = 1) {
  return page.evaluate(
    (sel, k) =>
      Array.from(document.querySelectorAll(`#gq-${k} .gq-marks ${sel}`)).map((rect) => {
        const [, x, y, angle] = rect.getAttribute("transform").match(/translate\(([-\d.e]+) ([-\d.e]+)\) rotate\(([-\d.e]+)\)/);
        const length = Number(rect.getAttribute("width")) - Number(rect.getAttribute("height"));
        const t = (Number(angle) * Math.PI) / 180;
        const start = { column: Math.round(Number(x) + 0.5), row: Math.round(Number(y) + 0.5) };
        const end = {
          column: Math.round(Number(x) + length * Math.cos(t) + 0.5),
          row: Math.round(Number(y) + length * Math.sin(t) + 0.5),
        };
        return { start, end, stroke: rect.getAttribute("stroke") };
      }),
    selector,
    n,
  );
}

function sameEnds(ring, word) {
  const key = (p) => `${p.row},${p.column}`;
  const a = [key(ring.start), key(ring.end)].sort().join(" ");
  const b = [key(word.start), key(word.end)].sort().join(" ");
  return a === b;
}

async function axe(page, name) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  const violations = result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(" ")})`);
  assert.deepEqual(violations, [], `axe finds no violation on ${name}`);
}

async function shot(page, name, options = {}) {
  await page.screenshot({ path: path.join(shots, name + ".png"), fullPage: true, ...options });
}

describe("one puzzle", () => {
  test("opens from disk and asks the network for nothing", async () => {
    const ctx = await browser.createBrowserContext();
    const page = await ctx.newPage();
    const requests = [];
    await page.setRequestInterception(true);
    page.on("request", (r) => {
      requests.push(r.url());
      r.continue();
    });
    const url = pathToFileURL(small.file).href;
    await page.goto(url);
    await page.waitForSelector("html[data-gq-ready]");
    page.gqContext = ctx;
    const w = answer(small.answers, "GIRAFFE");
    await drag(page, w.start, w.end);
    await page.click(".gq-reveal");
    await page.emulateMediaType("print");
    await page.emulateMediaType("screen");
    assert.deepEqual(requests, [url], "the only request is the page itself");
    await close(page);
  });

  test("puzzle texts stay texts: a title with </script> and quotes", async () => {
    const page = await open(small.file);
    const texts = await page.evaluate(() => ({ title: document.title, heading: document.querySelector("h1").textContent }));
    const given = "Zoo </script><b>\"quoted\" & 'odd'</b>";
    assert.equal(texts.title, given);
    assert.equal(texts.heading, given);
    assert.equal(await page.$$eval("h1 b", (b) => b.length), 0, "no element made of the title");
    await close(page);
  });

  test("mouse drags find words forwards and backwards; the count and the list follow", async () => {
    const page = await open(small.file);
    const before = await shown(page);
    assert.equal(before.count, `0 of ${ANIMALS.length} found`);
    assert.equal(before.rings, 0);
    const first = answer(small.answers, "HORSE");
    await drag(page, first.start, first.end);
    let now = await shown(page);
    assert.equal(now.count, `1 of ${ANIMALS.length} found`);
    assert.deepEqual(now.struck, ["HORSE"]);
    assert.equal(now.rings, 1);
    assert.match(now.live, /HORSE found\. 1 of 10 found\./);
    assert.ok(now.labels.includes("HORSE, found"));
    const second = answer(small.answers, "MONKEY");
    await drag(page, second.end, second.start); // from the last letter to the first
    now = await shown(page);
    assert.equal(now.count, `2 of ${ANIMALS.length} found`);
    assert.deepEqual(now.struck.sort(), ["HORSE", "MONKEY"]);
    const drawn = await rings(page, ".gq-found");
    assert.ok(sameEnds(drawn[1], second), "the ring joins the word's first and last letters");
    const label = await page.evaluate(
      (r, c) => document.querySelectorAll("#gq-1 .gq-row")[r - 1].children[c - 1].getAttribute("aria-label"),
      second.start.row,
      second.start.column,
    );
    assert.match(label, new RegExp(`^M, row ${second.start.row}, column ${second.start.column}, found$`));
    await shot(page, "found-by-mouse");
    await axe(page, "a puzzle with found words");
    await close(page);
  });

  test("refused selections change nothing and say why", async () => {
    const page = await open(small.file);
    const w = answer(small.answers, "ZEBRA");
    // The word's first letter and one cell short of its end: letters no listed word spells.
    const short = {
      row: w.end.row - Math.sign(w.end.row - w.start.row),
      column: w.end.column - Math.sign(w.end.column - w.start.column),
    };
    await drag(page, w.start, short);
    let now = await shown(page);
    assert.equal(now.count, "0 of 10 found");
    assert.equal(now.rings, 0);
    assert.equal(now.live, "Not a word of the list.");
    // A drag that starts off the grid selects nothing.
    const corner = await centre(page, 1, 1);
    await page.mouse.move(corner.x - 200, corner.y);
    await page.mouse.down();
    await page.mouse.move(corner.x, corner.y, { steps: 4 });
    await page.mouse.up();
    now = await shown(page);
    assert.equal(now.count, "0 of 10 found");
    assert.equal(await page.$$eval("#gq-1 .gq-selected", (c) => c.length), 0);
    // The same word twice.
    await drag(page, w.start, w.end);
    await drag(page, w.end, w.start);
    now = await shown(page);
    assert.equal(now.count, "1 of 10 found");
    assert.equal(now.live, "ZEBRA is found already.");
    // By keyboard, cells that are not on one line.
    await page.focus("#gq-1 .gq-cell[tabindex='0']");
    await page.keyboard.press("Enter");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("Enter");
    now = await shown(page);
    assert.equal(now.live, "A word runs in a straight line: across, down or diagonally.");
    assert.equal(now.count, "1 of 10 found");
    await close(page);
  });

  test("the keyboard alone plays: Tab into the grid, arrows, Enter and Space, Escape", async () => {
    const page = await open(small.file);
    let tabs = 0;
    while ((await page.evaluate(() => document.activeElement.getAttribute("role"))) !== "gridcell") {
      await page.keyboard.press("Tab");
      assert.ok(++tabs < 10, "Tab reaches the grid");
    }
    assert.equal(await page.$$eval("#gq-1 .gq-cell[tabindex='0']", (c) => c.length), 1, "one cell in the tab order");
    const at = { row: 1, column: 1 };
    async function go(to) {
      while (at.row < to.row) await page.keyboard.press("ArrowDown"), at.row++;
      while (at.row > to.row) await page.keyboard.press("ArrowUp"), at.row--;
      while (at.column < to.column) await page.keyboard.press("ArrowRight"), at.column++;
      while (at.column > to.column) await page.keyboard.press("ArrowLeft"), at.column--;
    }
    const tiger = answer(small.answers, "TIGER");
    await go(tiger.start);
    await page.keyboard.press("Enter");
    assert.match((await shown(page)).live, /^From T, row \d+, column \d+\.$/);
    await go(tiger.end);
    assert.ok((await page.$$eval("#gq-1 .gq-selected", (c) => c.length)) >= 5, "the selection shows as it is made");
    await shot(page, "keyboard-selection");
    await page.keyboard.press("Escape");
    let now = await shown(page);
    assert.equal(now.live, "Selection cancelled.");
    assert.equal(await page.$$eval("#gq-1 .gq-selected", (c) => c.length), 0);
    await page.keyboard.press(" ");
    await go(tiger.start);
    await page.keyboard.press(" "); // backwards, from the last letter to the first
    now = await shown(page);
    assert.deepEqual(now.struck, ["TIGER"]);
    const otter = answer(small.answers, "OTTER");
    await go(otter.start);
    await page.keyboard.press("Enter");
    await go(otter.end);
    await page.keyboard.press("Enter");
    now = await shown(page);
    assert.equal(now.count, "2 of 10 found");
    assert.equal(
      await page.evaluate(() => document.activeElement.getAttribute("aria-label").endsWith(", found")),
      true,
      "the focused cell says it is in a found word",
    );
    await close(page);
  });

  test("touch on a phone-sized screen", async () => {
    const page = await open(small.file, { viewport: { width: 390, height: 844 }, touch: true });
    const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
    assert.ok(fits, "the page fits the phone's width");
    for (const [word, backwards] of [
      ["RABBIT", false],
      ["LION", true],
    ]) {
      const w = answer(small.answers, word);
      const a = await centre(page, (backwards ? w.end : w.start).row, (backwards ? w.end : w.start).column);
      const b = await centre(page, (backwards ? w.start : w.end).row, (backwards ? w.start : w.end).column);
      await page.touchscreen.touchStart(a.x, a.y);
      await page.touchscreen.touchMove((a.x + b.x) / 2, (a.y + b.y) / 2);
      await page.touchscreen.touchMove(b.x, b.y);
      await page.touchscreen.touchEnd();
    }
    // Tapping the first letter and then the last.
    const cat = answer(small.answers, "CAT");
    for (const p of [cat.start, cat.end]) {
      const c = await centre(page, p.row, p.column);
      await page.touchscreen.tap(c.x, c.y);
    }
    const now = await shown(page);
    assert.deepEqual(now.struck.sort(), ["CAT", "LION", "RABBIT"]);
    await shot(page, "phone-touch");
    await close(page);
  });

  test("reveal shows every word where it lies; restart clears it", async () => {
    const page = await open(small.file);
    const dog = answer(small.answers, "DOG");
    await drag(page, dog.start, dog.end);
    await page.click(".gq-reveal");
    const now = await shown(page);
    assert.equal(now.live, "The answers are shown.");
    assert.equal(now.rings + now.revealedRings, ANIMALS.length);
    for (const ring of await rings(page, ".gq-shown")) {
      assert.ok(small.answers.words.some((w) => sameEnds(ring, w)), `a revealed ring lies on a word: ${JSON.stringify(ring)}`);
    }
    assert.equal(await page.$eval(".gq-reveal", (b) => b.disabled), true);
    assert.ok(now.labels.includes("CAT, shown with the answers"));
    await shot(page, "revealed");
    await page.click(".gq-restart");
    const fresh = await shown(page);
    assert.equal(fresh.count, "0 of 10 found");
    assert.equal(fresh.rings + fresh.revealedRings, 0);
    assert.equal(fresh.live, "Started afresh.");
    await close(page);
  });

  test("progress is kept over a reload, and a damaged record is dropped with a notice", async () => {
    const page = await open(small.file);
    for (const word of ["HORSE", "GIRAFFE"]) {
      const w = answer(small.answers, word);
      await drag(page, w.start, w.end);
    }
    await new Promise((resolve) => setTimeout(resolve, 1200));
    await page.reload();
    await page.waitForSelector("html[data-gq-ready]");
    let now = await shown(page);
    assert.equal(now.count, "2 of 10 found");
    assert.deepEqual(now.struck.sort(), ["GIRAFFE", "HORSE"]);
    assert.equal(now.rings, 2);
    const [key, saved] = await page.evaluate(() => {
      const name = Object.keys(localStorage).find((k) => k.startsWith("gridquill-"));
      return [name, JSON.parse(localStorage.getItem(name))];
    });
    assert.ok(saved.time >= 1000, `the clock was kept: ${saved.time} ms`);
    assert.notEqual(now.timer, "Time 0:00");
    // A record whose cells do not spell its word (another puzzle's, or edited) is dropped
    // whole. It is written from a page that has not been played, since a played page saves
    // its own progress when it goes.
    await page.close();
    for (const damaged of ["{not json", JSON.stringify({ version: 1, found: [[0, 0, 0, 0, 3]], time: 5 })]) {
      const writer = await open(small.file, { context: page.gqContext });
      await writer.evaluate((name, text) => localStorage.setItem(name, text), key, damaged);
      const reader = await open(small.file, { context: page.gqContext });
      now = await shown(reader);
      assert.equal(now.count, "0 of 10 found");
      assert.equal(now.live, "The progress saved for this puzzle could not be read; starting afresh.");
    }
    await close(page);
  });

  test("printing gives the hand-out: no buttons, no rings, no colour", async () => {
    const page = await open(small.file);
    const w = answer(small.answers, "HORSE");
    await drag(page, w.start, w.end);
    await page.emulateMediaType("print");
    const look = await page.evaluate(() => {
      const display = (sel) => getComputedStyle(document.querySelector(sel)).display;
      return {
        buttons: Array.from(document.querySelectorAll("button")).map((b) => b.offsetParent !== null),
        bar: display(".gq-bar"),
        marks: display(".gq-marks"),
        nameLine: display(".gq-print-only"),
        struck: getComputedStyle(document.querySelector(".gq-list .gq-found")).textDecorationLine,
        grid: display(".gq-grid"),
        colours: Array.from(document.querySelectorAll(".gq-cell, .gq-list li, h1")).every(
          (e) => getComputedStyle(e).color === "rgb(0, 0, 0)",
        ),
      };
    });
    assert.deepEqual(look.buttons, [false, false], "no button is shown");
    assert.equal(look.bar, "none");
    assert.equal(look.marks, "none");
    assert.notEqual(look.nameLine, "none", "the name line is on the hand-out");
    assert.equal(look.struck, "none");
    assert.notEqual(look.grid, "none");
    assert.ok(look.colours, "letters and words print black");
    await shot(page, "print");
    await page.emulateMediaType("screen");
    await close(page);
  });

  test("axe finds no violation on a fresh page", async () => {
    const page = await open(small.file);
    await axe(page, "a fresh puzzle");
    await close(page);
  });
});

describe("features", () => {
  test("a shape's holes are blank and refused; secret words and the hidden message", async () => {
    write("secret.txt", "PUMA\nYAK\n");
    const words = ["ANT", "BEE", "BEETLE", "MOTH", "WASP", "SNAIL"];
    const shape = made("shape", words, "--shape", "heart", "--size", "11x11", "--secret", "secret.txt", "--message", "WELL DONE");
    const html = fs.readFileSync(shape.file, "utf8");
    for (const hidden of ["PUMA", "YAK", "WELL DONE", "WELLDONE"])
      assert.ok(!html.includes(hidden), `the page's source does not show ${hidden}`);
    const page = await open(shape.file);
    assert.equal(await page.$eval(".gq-secret-note", (p) => p.textContent), "and 2 secret words");
    const blanks = await page.$$eval(".gq-cell", (cells) =>
      cells.filter((c) => c.textContent === "").map((c) => c.getAttribute("aria-label")),
    );
    assert.ok(blanks.length > 0 && blanks.every((l) => l.startsWith("blank, row")), "holes are blank cells");
    // A line across the top row runs through the heart's notch.
    const row = await page.$$eval("#gq-1 .gq-row:first-child .gq-cell", (cells) => cells.map((c) => c.textContent));
    const from = row.findIndex((t) => t !== "");
    const to = row.findLastIndex((t) => t !== "");
    assert.ok(row.slice(from, to + 1).includes(""), "the heart's top row has a notch");
    await drag(page, { row: 1, column: from + 1 }, { row: 1, column: to + 1 });
    assert.equal((await shown(page)).live, "A word never runs through a blank cell.");
    for (const w of words) {
      const place = answer(shape.answers, w);
      await drag(page, place.start, place.end);
    }
    let now = await shown(page);
    assert.equal(now.count, `${words.length} of ${words.length} found`);
    assert.equal(now.message, null, "the message waits for the secret words");
    assert.equal(now.secretsHidden, true);
    const puma = answer(shape.answers, "PUMA");
    await drag(page, puma.end, puma.start);
    now = await shown(page);
    assert.equal(now.live, "Secret word PUMA found.");
    assert.deepEqual(now.secrets, ["PUMA"]);
    const yak = answer(shape.answers, "YAK");
    await drag(page, yak.start, yak.end);
    now = await shown(page);
    assert.equal(now.message, "Hidden message: WELL DONE");
    assert.match(now.live, /^Every word found, in \d+:\d\d\.$/);
    await shot(page, "shape-secret-message");
    await axe(page, "a finished shape with secret words");
    await close(page);
  });

  test("clues stand in the words' place until found; --list count and none keep the count alone", async () => {
    const words = ["CHAT = cat", "CHIEN = dog", "OISEAU = bird", "VACHE"];
    const clued = made("clued", words);
    const entries = (page) => page.$$eval("#gq-1 .gq-list li", (items) => items.map((li) => li.firstChild.textContent));
    const page = await open(clued.file);
    // Sorted by what is shown, a word without a clue as itself.
    assert.deepEqual(await entries(page), ["bird", "cat", "dog", "VACHE"]);
    assert.deepEqual((await shown(page)).labels, ["bird, not found", "cat, not found", "dog, not found", "VACHE, not found"]);
    const chat = answer(clued.answers, "CHAT");
    await drag(page, chat.start, chat.end);
    let now = await shown(page);
    assert.equal(now.count, "1 of 4 found");
    assert.deepEqual(now.struck, ["CHAT = cat"]);
    assert.deepEqual(await entries(page), ["bird", "CHAT = cat", "dog", "VACHE"]);
    assert.equal(now.labels[1], "CHAT = cat, found");
    await shot(page, "clued-one-found");
    await axe(page, "a clued puzzle with a word found");
    await page.click(".gq-reveal");
    assert.deepEqual(await entries(page), ["OISEAU = bird", "CHAT = cat", "CHIEN = dog", "VACHE"]);
    await close(page);

    // The words themselves when asked, in the word list's order.
    const plain = await open(made("clued-words", words, "--list", "words").file);
    assert.deepEqual(await entries(plain), ["CHAT", "CHIEN", "OISEAU", "VACHE"]);
    await close(plain);

    for (const list of ["count", "none"]) {
      const one = made("clued-" + list, words, "--list", list);
      const other = await open(one.file);
      assert.deepEqual(await entries(other), [], `--list ${list} lists no word`);
      const sentence = await other.$$eval("#gq-1 .gq-sentence", (p) => p.map((n) => n.textContent));
      assert.deepEqual(sentence, list === "count" ? ["Find the 4 words."] : [], `--list ${list}`);
      const vache = answer(one.answers, "VACHE");
      await drag(other, vache.start, vache.end);
      now = await shown(other);
      assert.equal(now.count, "1 of 4 found", `--list ${list}: the count stays`);
      assert.equal(now.live, "VACHE found. 1 of 4 found.");
      await shot(other, "clued-" + list);
      await close(other);
    }
  });

  test("large print has big cells; grey outlines are grey; small letters", async () => {
    const plain = await open(small.file);
    const big = made("large", ANIMALS, "--large-print", "--grey", "--lowercase");
    const large = await open(big.file);
    const width = (page) => page.$eval(".gq-cell", (c) => c.getBoundingClientRect().width);
    const normal = await width(plain);
    const grown = await width(large);
    assert.ok(grown >= normal * 1.4, `large print cells are bigger: ${grown} against ${normal}`);
    assert.equal(await large.$eval(".gq-cell", (c) => getComputedStyle(c).textTransform), "lowercase");
    await large.click(".gq-reveal");
    const strokes = (await rings(large, ".gq-shown")).map((r) => r.stroke);
    assert.ok(strokes.length === ANIMALS.length);
    for (const stroke of strokes) {
      const [, r, g, b] = stroke.match(/^#(..)(..)(..)$/);
      assert.ok(r === g && g === b, `a grey outline: ${stroke}`);
    }
    await shot(large, "large-grey-lowercase");
    await axe(large, "large print");
    await close(plain);
    await close(large);
  });

  // A few words of each language, found by the mouse in a page of that language.
  const LANGUAGES = {
    en: ["APPLE", "PEAR", "PLUM"],
    fr: ["FENÊTRE", "CHÂTEAU", "ÉCOLE"],
    de: ["STRAßE", "BÄR", "KÖNIG"],
    es: ["NIÑO", "ÁRBOL", "CORAZÓN"],
    it: ["CITTÀ", "PERCHÉ", "CAFFÈ"],
    pt: ["CORAÇÃO", "MÃE", "AVÔ"],
    nl: ["IJSBEER", "FIETS", "KAAS"],
    pl: ["ŻÓŁW", "ŁÓDŹ", "GĘŚ"],
    cs: ["ŘEKA", "ŽÁBA", "ČAS"],
    tr: ["İSTANBUL", "KIŞ", "ÇİÇEK"],
    sv: ["ÄLG", "ÖGA", "ÅNGA"],
    da: ["BRØD", "ÆBLE", "ÅEN"],
    no: ["BJØRN", "ÆRE", "ÅR"],
    fi: ["JÄÄ", "PÖYTÄ", "KUU"],
    el: ["ΉΛΙΟΣ", "ΘΆΛΑΣΣΑ", "ΒΙΒΛΊΟ"],
    ru: ["ЁЖИК", "МЕДВЕДЬ", "ЛИСА"],
    uk: ["ЇЖАК", "ЄНОТ", "ҐАНОК"],
  };
  for (const [code, words] of Object.entries(LANGUAGES)) {
    test(`a puzzle in language ${code}`, async () => {
      const puzzle = made("lang-" + code, words, "--language", code);
      const page = await open(puzzle.file);
      assert.equal(await page.$eval("#gq-1", (s) => s.lang), code);
      for (const [i, w] of words.entries()) {
        const place = answer(puzzle.answers, w);
        if (i % 2 === 0) await drag(page, place.start, place.end);
        else await drag(page, place.end, place.start);
      }
      const now = await shown(page);
      assert.equal(now.count, `${words.length} of ${words.length} found`, now.live);
      if (code === "el" || code === "tr") await shot(page, "language-" + code);
      await close(page);
    });
  }

  test("words hidden without their accents are found by the letters the grid holds", async () => {
    const words = ["FENÊTRE", "CHÂTEAU", "ÉCOLE", "GARÇON"];
    const puzzle = made("folded", words, "--language", "fr", "--fold-accents");
    const page = await open(puzzle.file);
    for (const w of words) {
      const place = answer(puzzle.answers, w);
      await drag(page, place.end, place.start);
    }
    const now = await shown(page);
    assert.equal(now.count, "4 of 4 found", now.live);
    assert.deepEqual(now.struck.sort(), ["CHÂTEAU", "FENÊTRE", "GARÇON", "ÉCOLE"].sort());
    await close(page);
  });

  test("a book: one page with every puzzle and a list of them", async () => {
    write("fruit.txt", "# Fruit\nAPPLE\nPEAR\nPLUM\nCHERRY\n");
    write("sea.txt", "# The sea\nWAVE\nSHELL\nCRAB\nTIDE\n");
    gridquill("book", "--seed", "3", "--title", "Two puzzles", "-o", "book.html", "fruit.txt", "sea.txt");
    // The same book's puzzles as files, for their answers.
    const file = path.join(scratch, "book.html");
    const page = await open(file);
    const links = await page.$$eval(".gq-contents a", (a) => a.map((l) => [l.textContent, l.getAttribute("href")]));
    assert.deepEqual(links, [
      ["Fruit", "#gq-1"],
      ["The sea", "#gq-2"],
    ]);
    assert.equal(await page.$eval("h1", (h) => h.textContent), "Two puzzles");
    assert.equal(await page.$$eval(".gq-puzzle", (s) => s.length), 2);
    // Found by the page's own reveal in a fresh context, then selected in this one.
    const scout = await open(file);
    await scout.click("#gq-2 .gq-reveal");
    const placed = await rings(scout, ".gq-shown", 2);
    await close(scout);
    assert.equal(placed.length, 4);
    await drag(page, placed[0].start, placed[0].end, 2);
    assert.equal((await shown(page, 2)).count, "1 of 4 found");
    assert.equal((await shown(page, 1)).count, "0 of 4 found");
    assert.equal(await page.$eval(".gq-contents li:nth-child(2) .gq-contents-count", (s) => s.textContent), "(1 of 4 found)");
    await shot(page, "book");
    await axe(page, "a book");
    await close(page);
  });

  test("201 words: the page's size, its load and draw time, and every answer", async () => {
    const puz = path.join(top, "fuzz/seeds/words_201.puz");
    gridquill("print", "-o", "big.html", "-o", "big.json", puz);
    const file = path.join(scratch, "big.html");
    const size = fs.statSync(file).size;
    assert.ok(size < 100 * 1024, `the page is ${size} bytes`);
    const answers = JSON.parse(fs.readFileSync(path.join(scratch, "big.json")));
    const page = await open(file);
    // From the start of navigation to the first frame after the script built the page.
    const drawn = await page.evaluate(
      () =>
        new Promise((resolve) => {
          requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
        }),
    );
    const ready = await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd);
    console.log(`# 201-word page: ${size} bytes; script done ${ready.toFixed(1)} ms, drawn by ${drawn.toFixed(1)} ms after navigation start`);
    await page.click(".gq-reveal");
    const drawnRings = await rings(page, ".gq-shown");
    assert.equal(drawnRings.length, answers.words.length);
    // Rings are drawn in the list's order, as the JSON lists the words. A short word may read
    // inside a longer one as well as where it was placed: either reading is an answer.
    const grid = answers.grid.map((row) => Array.from(row));
    let elsewhere = 0;
    answers.words.forEach((w, i) => {
      const ring = drawnRings[i];
      if (sameEnds(ring, w)) return;
      elsewhere++;
      const steps = Math.max(Math.abs(ring.end.row - ring.start.row), Math.abs(ring.end.column - ring.start.column));
      let spelled = "";
      for (let k = 0; k <= steps; k++) {
        const r = ring.start.row + k * Math.sign(ring.end.row - ring.start.row);
        const c = ring.start.column + k * Math.sign(ring.end.column - ring.start.column);
        spelled += grid[r - 1][c - 1];
      }
      const reversed = Array.from(spelled).reverse().join("");
      assert.ok(spelled === w.letters || reversed === w.letters, `the key's ring for ${w.word} spells ${spelled}`);
    });
    console.log(`# 201-word key: ${elsewhere} words shown at another reading than the generator's`);
    await shot(page, "words-201-revealed");
    await close(page);
  });
});
