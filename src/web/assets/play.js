// Plays the word-search puzzles of this page: selections by mouse, touch or keyboard are
// checked by their letters against the word list, found words are outlined and struck,
// and each puzzle's progress is kept in the browser's local storage.
"use strict";

(function () {
  // Steps of the eight directions as [row, column], in the order of the angle a pointer
  // makes from the first letter (screen y grows downwards): E, SE, S, SW, W, NW, N, NE.
  const STEPS = [
    [0, 1],
    [1, 1],
    [1, 0],
    [1, -1],
    [0, -1],
    [-1, -1],
    [-1, 0],
    [-1, 1],
  ];
  const SVG = "http://www.w3.org/2000/svg";
  const RADIUS = 0.38; // the outline's half height, in cells
  const SAVE_EVERY = 10; // seconds of play between two saves of the clock

  const data = JSON.parse(document.getElementById("gq-data").textContent);
  const texts = data.texts;
  const outlines = data.look.outlines.length > 0 ? data.look.outlines : [{ colour: "#d91a1a", weight: 1 }];

  // A text of the page with its {names} filled in.
  function fill(template, values) {
    return template.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
  }

  function make(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The secret words and the message, kept in base64 so that the page's source does not
  // show them at a glance.
  function unhide(base64) {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    return JSON.parse(new TextDecoder().decode(bytes));
  }

  // A text as its letters: one code point a cell.
  function lettersOf(text) {
    return Array.from(text.normalize("NFC"));
  }

  function clock(ms) {
    const seconds = Math.floor(ms / 1000);
    const h = Math.floor(seconds / 3600);
    const m = Math.floor(seconds / 60) % 60;
    const s = String(seconds % 60).padStart(2, "0");
    return h > 0 ? h + ":" + String(m).padStart(2, "0") + ":" + s : m + ":" + s;
  }

  function same(a, b) {
    return a.r === b.r && a.c === b.c;
  }

  // The browser's local storage, or null where it is switched off (a private window).
  const storage = (function () {
    try {
      const probe = "gridquill-probe";
      window.localStorage.setItem(probe, probe);
      window.localStorage.removeItem(probe);
      return window.localStorage;
    } catch {
      return null;
    }
  })();

  class Puzzle {
    constructor(spec, number, single) {
      this.spec = spec;
      this.number = number;
      this.width = spec.columns;
      this.height = spec.grid.length;
      this.letters = spec.grid.map((row) => {
        const cells = lettersOf(row);
        while (cells.length < this.width) cells.push(" ");
        return cells;
      });
      const hidden = unhide(spec.hidden);
      const word = (secret) => (w) => ({
        shown: w.shown,
        clue: w.clue || "",
        letters: lettersOf(w.letters).join(""),
        secret,
      });
      this.words = spec.words.map(word(false)).concat(hidden.secret.map(word(true)));
      this.words.forEach((w, i) => {
        w.index = i;
        w.found = null; // {a, b} as the player selected it
        w.shown_at = null; // {a, b} as the answers showed it
        w.outline = outlines[i % outlines.length];
      });
      this.listed = spec.words.length;
      this.message = hidden.message;
      this.anchor = null; // the first letter of the selection being made
      this.tapped = false; // the anchor was set by a tap, and the next tap ends the selection
      this.dragging = null; // the pointer that is drawing a selection
      this.focus = { r: 0, c: 0 };
      this.elapsed = 0;
      this.since = null; // when the clock last started, while it runs
      this.ticks = 0;
      this.revealed = false;
      this.done = false;
      this.build(single);
      this.restore();
      this.update();
    }

    // The page's part for this puzzle.
    build(single) {
      const id = "gq-" + this.number;
      const section = make("section", "gq-puzzle");
      section.id = id;
      if (this.spec.lang) section.lang = this.spec.lang;
      if (this.spec.lower) section.classList.add("gq-lower");
      let heading;
      if (single) {
        heading = document.querySelector("h1");
      } else {
        heading = make("h2", "gq-title", this.spec.title);
        section.append(heading);
      }
      heading.id = id + "-title";
      section.setAttribute("aria-labelledby", heading.id);
      const sub = single ? "h2" : "h3";

      if (this.spec.nameLine || this.spec.instructions) {
        const header = make("div", "gq-header");
        if (this.spec.nameLine) header.append(make("p", "gq-print-only", this.spec.nameLine));
        if (this.spec.instructions) header.append(make("p", "", this.spec.instructions));
        section.append(header);
      }
      const how = make("p", "gq-how", texts.howToPlay);
      how.id = id + "-how";
      section.append(how);

      const bar = make("div", "gq-bar");
      this.countNode = make("span", "gq-count");
      bar.append(this.countNode);
      if (this.words.length > this.listed) {
        this.secretCountNode = make("span", "gq-secret-count");
        bar.append(this.secretCountNode);
      }
      this.timerNode = make("span", "gq-timer");
      this.timerNode.setAttribute("role", "timer");
      bar.append(this.timerNode);
      this.revealButton = make("button", "gq-reveal", texts.revealButton);
      this.revealButton.type = "button";
      this.revealButton.addEventListener("click", () => this.reveal(true));
      this.restartButton = make("button", "gq-restart", texts.restartButton);
      this.restartButton.type = "button";
      this.restartButton.addEventListener("click", () => this.restart());
      bar.append(this.revealButton, this.restartButton);
      section.append(bar);

      this.live = make("p", "gq-live");
      this.live.setAttribute("role", "status");
      this.live.setAttribute("aria-live", "polite");
      section.append(this.live);

      const play = make("div", "gq-play");
      const board = make("div", "gq-board");
      this.grid = make("div", "gq-grid");
      this.grid.setAttribute("role", "grid");
      this.grid.setAttribute("aria-label", fill(texts.gridLabel, { rows: this.height, columns: this.width }));
      this.grid.setAttribute("aria-describedby", how.id);
      this.grid.style.setProperty("--gq-cols", String(this.width));
      this.cells = [];
      this.inWords = [];
      const rows = document.createDocumentFragment();
      for (let r = 0; r < this.height; r++) {
        const row = make("div", "gq-row");
        row.setAttribute("role", "row");
        const line = [];
        for (let c = 0; c < this.width; c++) {
          const cell = make("div", "gq-cell");
          cell.setAttribute("role", "gridcell");
          cell.tabIndex = -1;
          if (!this.blank({ r, c })) cell.textContent = this.letters[r][c];
          cell.setAttribute("aria-label", this.cellLabel(r, c, false));
          row.append(cell);
          line.push(cell);
        }
        rows.append(row);
        this.cells.push(line);
        this.inWords.push(new Array(this.width).fill(0));
      }
      this.grid.append(rows);
      if (this.height > 0) this.cells[0][0].tabIndex = 0;
      this.marks = document.createElementNS(SVG, "svg");
      this.marks.setAttribute("class", "gq-marks");
      this.marks.setAttribute("aria-hidden", "true");
      this.marks.setAttribute("viewBox", "0 0 " + this.width + " " + this.height);
      this.marks.setAttribute("preserveAspectRatio", "none");
      board.append(this.grid, this.marks);
      play.append(board);

      const side = make("div", "gq-words");
      this.list = make("ul", "gq-list");
      this.list.setAttribute("aria-label", texts.listLabel);
      // The list follows the hand-out's: the words, their clues (in the clues' order), only
      // the sentence that counts them, or nothing; the count above stays in every case.
      this.listKind = this.spec.list || "words";
      const listed = [...Array(this.listed).keys()];
      const order = { words: listed, clues: this.spec.order || listed }[this.listKind] || [];
      this.items = []; // by word, for the words the list shows
      for (const i of order) {
        const item = make("li");
        item.append(make("span"), make("span", "gq-sr"));
        item.firstChild.setAttribute("aria-hidden", "true");
        this.list.append(item);
        this.items[i] = item;
      }
      if (order.length > 0) side.append(this.list);
      if (this.listKind === "count") side.append(make("p", "gq-sentence", this.spec.sentence));
      if (this.spec.secretNote && this.listKind !== "none")
        side.append(make("p", "gq-secret-note", this.spec.secretNote));
      this.secretBox = make("div", "gq-secrets");
      this.secretBox.hidden = true;
      this.secretBox.append(make(sub, "", texts.secretHeading), make("ul"));
      side.append(this.secretBox);
      this.messageNode = make("p", "gq-message");
      this.messageNode.hidden = true;
      side.append(this.messageNode);
      play.append(side);
      section.append(play);

      this.grid.addEventListener("pointerdown", (e) => this.pointerDown(e));
      this.grid.addEventListener("pointermove", (e) => this.pointerMove(e));
      this.grid.addEventListener("pointerup", (e) => this.pointerUp(e));
      this.grid.addEventListener("pointercancel", () => this.cancel(false));
      this.grid.addEventListener("keydown", (e) => this.key(e));
      // The grid starts in the keyboard's hands: Tab brings the focus there.
      this.grid.classList.add("gq-keys");
      this.section = section;
    }

    cellLabel(r, c, found) {
      const values = { letter: this.letters[r][c], row: r + 1, column: c + 1 };
      const label = fill(this.blank({ r, c }) ? texts.blankCellLabel : texts.cellLabel, values);
      return found ? fill(texts.cellFound, { label }) : label;
    }

    inside(r, c) {
      return r >= 0 && r < this.height && c >= 0 && c < this.width;
    }

    blank(p) {
      return this.letters[p.r][p.c].trim() === "";
    }

    // The cells from a to b, or null when they are not on one of the eight lines.
    line(a, b) {
      const dr = b.r - a.r;
      const dc = b.c - a.c;
      if (dr !== 0 && dc !== 0 && Math.abs(dr) !== Math.abs(dc)) return null;
      const steps = Math.max(Math.abs(dr), Math.abs(dc));
      const cells = [];
      for (let k = 0; k <= steps; k++) cells.push({ r: a.r + k * Math.sign(dr), c: a.c + k * Math.sign(dc) });
      return cells;
    }

    // The cell under a point of the screen, or null off the grid.
    cellAt(x, y) {
      const box = this.grid.getBoundingClientRect();
      const c = Math.floor(((x - box.left) / box.width) * this.width);
      const r = Math.floor(((y - box.top) / box.height) * this.height);
      return this.inside(r, c) ? { r, c } : null;
    }

    // The end of a selection drawn from the anchor towards a point: the nearest of the
    // eight lines, stopped at the grid's edge, so a drag need not be exact.
    snapped(x, y) {
      const box = this.grid.getBoundingClientRect();
      const a = this.anchor;
      const dc = ((x - box.left) / box.width) * this.width - 0.5 - a.c;
      const dr = ((y - box.top) / box.height) * this.height - 0.5 - a.r;
      if (Math.hypot(dc, dr) < 0.5) return a;
      const octant = ((Math.round(Math.atan2(dr, dc) / (Math.PI / 4)) % 8) + 8) % 8;
      const [sr, sc] = STEPS[octant];
      let n =
        sr !== 0 && sc !== 0 ? Math.round((Math.abs(dr) + Math.abs(dc)) / 2) : Math.round(Math.abs(sr !== 0 ? dr : dc));
      while (n > 0 && !this.inside(a.r + n * sr, a.c + n * sc)) n--;
      return { r: a.r + n * sr, c: a.c + n * sc };
    }

    pointerDown(e) {
      if (this.revealed || this.done || e.button !== 0) return;
      const cell = this.cellAt(e.clientX, e.clientY);
      if (!cell) return;
      e.preventDefault();
      this.grid.classList.remove("gq-keys");
      this.startClock();
      try {
        this.grid.setPointerCapture(e.pointerId);
      } catch {
        // A pointer that is already gone: its moves are not needed.
      }
      if (!this.anchor) {
        this.anchor = cell;
        this.tapped = false;
      }
      this.dragging = { id: e.pointerId, from: cell };
      this.moveFocus(cell, true);
      this.preview(this.snapped(e.clientX, e.clientY));
    }

    pointerMove(e) {
      if (!this.dragging || e.pointerId !== this.dragging.id) return;
      this.preview(this.snapped(e.clientX, e.clientY));
    }

    pointerUp(e) {
      if (!this.dragging || e.pointerId !== this.dragging.id) return;
      const from = this.dragging.from;
      this.dragging = null;
      const end = this.snapped(e.clientX, e.clientY);
      this.moveFocus(end, true);
      if (same(end, this.anchor) && same(from, this.anchor) && !this.tapped) {
        // A tap on the first letter: the selection ends with the next tap.
        this.tapped = true;
        this.announceStart();
        return;
      }
      this.finish(this.anchor, end);
    }

    key(e) {
      this.grid.classList.add("gq-keys");
      const f = this.focus;
      let next = null;
      switch (e.key) {
        case "ArrowUp":
          next = { r: f.r - 1, c: f.c };
          break;
        case "ArrowDown":
          next = { r: f.r + 1, c: f.c };
          break;
        case "ArrowLeft":
          next = { r: f.r, c: f.c - 1 };
          break;
        case "ArrowRight":
          next = { r: f.r, c: f.c + 1 };
          break;
        case "Home":
          next = e.ctrlKey ? { r: 0, c: 0 } : { r: f.r, c: 0 };
          break;
        case "End":
          next = e.ctrlKey ? { r: this.height - 1, c: this.width - 1 } : { r: f.r, c: this.width - 1 };
          break;
        case "PageUp":
          next = { r: Math.max(0, f.r - 5), c: f.c };
          break;
        case "PageDown":
          next = { r: Math.min(this.height - 1, f.r + 5), c: f.c };
          break;
        case "Enter":
        case " ":
          e.preventDefault();
          this.press();
          return;
        case "Escape":
          if (this.anchor) {
            e.preventDefault();
            this.cancel(true);
          }
          return;
        default:
          return;
      }
      e.preventDefault();
      if (!this.inside(next.r, next.c)) return;
      this.moveFocus(next, false);
      if (this.anchor) this.preview(next);
    }

    // Enter or Space on the focused cell: the first letter, or the last.
    press() {
      if (this.revealed || this.done) return;
      this.startClock();
      if (!this.anchor) {
        this.anchor = { r: this.focus.r, c: this.focus.c };
        this.tapped = true;
        this.preview(this.anchor);
        this.announceStart();
        return;
      }
      this.finish(this.anchor, this.focus);
    }

    announceStart() {
      const a = this.anchor;
      this.say(fill(texts.selectionStart, { letter: this.letters[a.r][a.c], row: a.r + 1, column: a.c + 1 }));
    }

    moveFocus(p, byPointer) {
      this.cells[this.focus.r][this.focus.c].tabIndex = -1;
      this.focus = { r: p.r, c: p.c };
      const cell = this.cells[p.r][p.c];
      cell.tabIndex = 0;
      cell.focus({ preventScroll: byPointer });
    }

    // Shows the selection from the anchor to `end`: its cells, and a ring when it is a line.
    preview(end) {
      this.clearPreview();
      const cells = this.line(this.anchor, end) || [this.anchor];
      for (const p of cells) {
        this.cells[p.r][p.c].classList.add("gq-selected");
        this.cells[p.r][p.c].setAttribute("aria-selected", "true");
      }
      this.cells[this.anchor.r][this.anchor.c].classList.add("gq-start");
      this.previewRing = this.ring(this.anchor, cells[cells.length - 1], "#0b4fa8", 1, "gq-preview");
      this.previewCells = cells;
    }

    clearPreview() {
      for (const p of this.previewCells || []) {
        this.cells[p.r][p.c].classList.remove("gq-selected", "gq-start");
        this.cells[p.r][p.c].removeAttribute("aria-selected");
      }
      this.previewCells = null;
      if (this.previewRing) this.previewRing.remove();
      this.previewRing = null;
    }

    cancel(say) {
      const had = this.anchor !== null;
      this.anchor = null;
      this.tapped = false;
      this.dragging = null;
      this.clearPreview();
      if (say && had) this.say(texts.selectionCancelled);
    }

    // A selection made: a word of the list (or a secret word) when its letters spell one
    // either way round; anything else is dropped with a notice that tells nothing more.
    finish(a, b) {
      this.cancel(false);
      const cells = this.line(a, b);
      if (!cells) return this.say(texts.notStraight);
      if (cells.some((p) => this.blank(p))) return this.say(texts.throughBlank);
      const forwards = cells.map((p) => this.letters[p.r][p.c]);
      const spelled = forwards.join("");
      const backwards = forwards.reverse().join("");
      const spells = (w) => w.letters === spelled || w.letters === backwards;
      const open = this.words.find((w) => !w.found && !w.shown_at && spells(w));
      if (open) return this.found(open, a, b, true);
      if (cells.length === 1) return this.say(texts.selectionCancelled);
      const known = this.words.find((w) => w.found && spells(w));
      this.say(known ? fill(texts.alreadyFound, { word: known.shown }) : texts.notAWord);
    }

    found(word, a, b, live) {
      word.found = { a, b };
      this.ring(a, b, word.outline.colour, word.outline.weight, "gq-found");
      for (const p of this.line(a, b)) {
        this.inWords[p.r][p.c] += 1;
        this.cells[p.r][p.c].setAttribute("aria-label", this.cellLabel(p.r, p.c, true));
      }
      this.update();
      if (!live) return;
      const counts = this.counts();
      if (word.secret) this.say(fill(texts.secretFound, { word: word.shown }));
      else this.say(fill(texts.wordFound, { word: word.shown, found: counts.found, total: counts.total }));
      if (counts.found === counts.total && counts.secretFound === counts.secrets) this.complete(true);
      this.save();
    }

    complete(live) {
      this.done = true;
      this.stopClock();
      this.update();
      if (live) this.say(fill(texts.allFound, { time: clock(this.elapsed) }));
    }

    // The ring around a word's letters, as the answer key draws it.
    ring(a, b, colour, weight, className) {
      const x0 = a.c + 0.5;
      const y0 = a.r + 0.5;
      const length = Math.hypot(b.c - a.c, b.r - a.r);
      const angle = (Math.atan2(b.r - a.r, b.c - a.c) * 180) / Math.PI;
      const rect = document.createElementNS(SVG, "rect");
      rect.setAttribute("x", String(-RADIUS));
      rect.setAttribute("y", String(-RADIUS));
      rect.setAttribute("width", String(length + 2 * RADIUS));
      rect.setAttribute("height", String(2 * RADIUS));
      rect.setAttribute("rx", String(RADIUS));
      rect.setAttribute("transform", "translate(" + x0 + " " + y0 + ") rotate(" + angle + ")");
      rect.setAttribute("stroke", colour);
      rect.setAttribute("stroke-width", String(0.07 * weight));
      rect.setAttribute("vector-effect", "none");
      rect.setAttribute("class", className);
      this.marks.append(rect);
      return rect;
    }

    // Where a word lies, worked out from the grid and its letters only when the answers are
    // asked for: the first reading in the eight directions, or null.
    locate(word) {
      const letters = lettersOf(word.letters);
      const n = letters.length;
      for (let r = 0; r < this.height; r++) {
        for (let c = 0; c < this.width; c++) {
          if (this.letters[r][c] !== letters[0]) continue;
          for (const [sr, sc] of STEPS) {
            const er = r + (n - 1) * sr;
            const ec = c + (n - 1) * sc;
            if (!this.inside(er, ec)) continue;
            let k = 1;
            while (k < n && this.letters[r + k * sr][c + k * sc] === letters[k]) k++;
            if (k === n) return { a: { r, c }, b: { r: er, c: ec } };
          }
        }
      }
      return null;
    }

    reveal(live) {
      if (this.revealed) return;
      this.cancel(false);
      for (const w of this.words) {
        if (w.found || w.shown_at) continue;
        w.shown_at = this.locate(w);
        if (w.shown_at) this.ring(w.shown_at.a, w.shown_at.b, w.outline.colour, w.outline.weight, "gq-shown");
      }
      this.revealed = true;
      this.stopClock();
      this.update();
      if (live) {
        this.say(texts.revealed);
        this.save();
      }
    }

    restart() {
      this.cancel(false);
      for (const w of this.words) {
        w.found = null;
        w.shown_at = null;
      }
      for (const ring of Array.from(this.marks.querySelectorAll(".gq-found, .gq-shown"))) ring.remove();
      for (let r = 0; r < this.height; r++) {
        for (let c = 0; c < this.width; c++) {
          if (this.inWords[r][c] === 0) continue;
          this.inWords[r][c] = 0;
          this.cells[r][c].setAttribute("aria-label", this.cellLabel(r, c, false));
        }
      }
      this.revealed = false;
      this.done = false;
      this.elapsed = 0;
      this.since = null;
      if (storage) storage.removeItem(this.spec.progress);
      this.update();
      this.say(texts.restarted);
    }

    counts() {
      let found = 0;
      let secretFound = 0;
      for (const w of this.words) {
        if (!w.found) continue;
        if (w.secret) secretFound++;
        else found++;
      }
      return { found, total: this.listed, secretFound, secrets: this.words.length - this.listed };
    }

    // A word's entry in the list: its clue, when the list shows clues, until the word is
    // found or shown with the answers; then the word beside its clue, as on the key.
    entryText(w) {
      if (this.listKind !== "clues" || !w.clue) return w.shown;
      return w.found || w.shown_at ? w.shown + " = " + w.clue : w.clue;
    }

    // The entry drawn: the clue in a span of its own, kept as written in a list of small letters.
    showEntry(node, w) {
      if (this.listKind !== "clues" || !w.clue) {
        node.textContent = w.shown;
        return;
      }
      const clue = make("span", "gq-clue", w.clue);
      if (w.found || w.shown_at) node.replaceChildren(w.shown + " = ", clue);
      else node.replaceChildren(clue);
    }

    // Brings the count, the list, the secret words, the message and the clock up to date.
    update() {
      const counts = this.counts();
      this.countNode.textContent = fill(texts.foundCount, { found: counts.found, total: counts.total });
      if (this.secretCountNode)
        this.secretCountNode.textContent = fill(texts.secretCount, {
          found: counts.secretFound,
          total: counts.secrets,
        });
      for (let i = 0; i < this.listed; i++) {
        const w = this.words[i];
        const item = this.items[i];
        if (!item) continue;
        item.classList.toggle("gq-found", w.found !== null);
        item.classList.toggle("gq-shown", w.shown_at !== null);
        const label = w.found ? texts.wordLabelFound : w.shown_at ? texts.wordLabelRevealed : texts.wordLabel;
        item.lastChild.textContent = fill(label, { word: this.entryText(w) });
        this.showEntry(item.firstChild, w);
      }
      const secrets = this.words.slice(this.listed).filter((w) => w.found || w.shown_at);
      const list = this.secretBox.querySelector("ul");
      list.replaceChildren(...secrets.map((w) => make("li", w.found ? "gq-found-secret" : "gq-shown", w.shown)));
      this.secretBox.hidden = secrets.length === 0;
      this.messageNode.hidden = !(this.message && (this.done || this.revealed));
      this.messageNode.textContent = this.message ? fill(texts.message, { message: this.message }) : "";
      this.revealButton.disabled = this.revealed || this.done;
      this.showTime();
      if (this.onUpdate) this.onUpdate(counts);
    }

    startClock() {
      if (this.since === null && !this.done && !this.revealed) this.since = performance.now();
    }

    stopClock() {
      if (this.since !== null) this.elapsed += performance.now() - this.since;
      this.since = null;
    }

    time() {
      return this.elapsed + (this.since !== null ? performance.now() - this.since : 0);
    }

    showTime() {
      this.timerNode.textContent = texts.time + " " + clock(this.time());
    }

    tick() {
      if (this.since === null) return;
      this.showTime();
      if (++this.ticks % SAVE_EVERY === 0) this.save();
    }

    say(text) {
      this.live.textContent = text;
    }

    save() {
      if (!storage) return;
      const found = [];
      for (const w of this.words) if (w.found) found.push([w.index, w.found.a.r, w.found.a.c, w.found.b.r, w.found.b.c]);
      const record = { version: 1, found, time: Math.round(this.time()), revealed: this.revealed };
      try {
        storage.setItem(this.spec.progress, JSON.stringify(record));
      } catch {
        // A full storage loses the progress, never the game.
      }
    }

    // The progress kept for this puzzle: each found word checked against the grid again, so
    // that a damaged record, or one of another puzzle, is dropped whole with a notice.
    restore() {
      if (!storage) return;
      const text = storage.getItem(this.spec.progress);
      if (text === null) return;
      const entries = this.readRecord(text);
      if (!entries) {
        storage.removeItem(this.spec.progress);
        this.say(texts.progressLost);
        return;
      }
      for (const [w, a, b] of entries.found) this.found(w, a, b, false);
      this.elapsed = entries.time;
      if (entries.revealed) this.reveal(false);
      const counts = this.counts();
      if (!this.revealed && counts.found === counts.total && counts.secretFound === counts.secrets) this.complete(false);
    }

    readRecord(text) {
      let record;
      try {
        record = JSON.parse(text);
      } catch {
        return null;
      }
      if (!record || record.version !== 1 || !Array.isArray(record.found)) return null;
      if (typeof record.time !== "number" || !(record.time >= 0) || !Number.isFinite(record.time)) return null;
      const found = [];
      const taken = new Set();
      for (const entry of record.found) {
        if (!Array.isArray(entry) || entry.length !== 5 || !entry.every(Number.isInteger)) return null;
        const [index, ar, ac, br, bc] = entry;
        const w = this.words[index];
        if (!w || taken.has(index) || !this.inside(ar, ac) || !this.inside(br, bc)) return null;
        const a = { r: ar, c: ac };
        const b = { r: br, c: bc };
        const cells = this.line(a, b);
        if (!cells) return null;
        const spelled = cells.map((p) => this.letters[p.r][p.c]);
        if (w.letters !== spelled.join("") && w.letters !== spelled.reverse().join("")) return null;
        taken.add(index);
        found.push([w, a, b]);
      }
      return { found, time: record.time, revealed: record.revealed === true };
    }
  }

  // The page: one puzzle, or a book's puzzles after a list of them.
  const main = document.getElementById("gq-page");
  const single = data.puzzles.length === 1;
  const puzzles = [];
  let contents = null;
  if (!single) {
    contents = make("nav", "gq-contents");
    contents.setAttribute("aria-label", texts.contents);
    contents.append(make("h2", "", texts.contents), make("ol"));
    main.append(contents);
  }
  data.puzzles.forEach((spec, i) => {
    const puzzle = new Puzzle(spec, i + 1, single);
    main.append(puzzle.section);
    if (contents) {
      const item = make("li");
      const link = make("a", "", spec.title);
      link.href = "#" + puzzle.section.id;
      const count = make("span", "gq-contents-count");
      item.append(link, " ", count);
      contents.querySelector("ol").append(item);
      puzzle.onUpdate = (counts) => {
        count.textContent = "(" + fill(texts.foundCount, counts) + ")";
      };
      puzzle.update();
    }
    puzzles.push(puzzle);
  });

  setInterval(() => puzzles.forEach((p) => p.tick()), 1000);
  // A hidden page stops its clocks, and every puzzle's progress is saved on the way out.
  const paused = new Set();
  document.addEventListener("visibilitychange", () => {
    for (const p of puzzles) {
      if (document.hidden && p.since !== null) {
        p.stopClock();
        paused.add(p);
        p.save();
      } else if (!document.hidden && paused.has(p)) {
        paused.delete(p);
        p.startClock();
      }
    }
  });
  window.addEventListener("pagehide", () => puzzles.forEach((p) => p.save()));
  document.documentElement.dataset.gqReady = "true";
})();
