// Boots the game in the page: the font, the module with its content package, the art
// decoded to pixels, then one game frame per animation frame. The page's own state
// (loading, failed, hidden) shows in the overlay.
import { Controls } from "./controls.js";
import { Painter } from "./painter.js";
import { Sound } from "./sound.js";
import { FONT_FAMILY } from "./text.js";

const LOG = ["log", "warn", "error"];
const status = document.getElementById("status");
const canvas = document.getElementById("game");

function fail(text) {
  status.textContent = text;
  document.body.classList.add("failed");
  console.error(`evac: ${text}`);
}

// The sprite sheets: their sizes from the art list, then their straight RGBA8 pixels by
// name, decoded by a few workers while the game already runs. Smallest first (the
// interface's sheets, which the splash shows), dealt out in turn. A sheet that cannot be
// decoded stays clear, with one warning.
async function listArt(sheets) {
  const response = await fetch("art/index.json");
  if (!response.ok) throw new Error(`no art list (HTTP ${response.status})`);
  for (const sheet of await response.json()) sheets.set(sheet.name, sheet);
}

function decodeArt(sheets, images, arrived) {
  const order = [...sheets.values()].sort((a, b) => a.bytes - b.bytes);
  const count = Math.max(1, Math.min(4, navigator.hardwareConcurrency || 2, order.length));
  for (let w = 0; w < count; w++) {
    const worker = new Worker("art-worker.js");
    worker.onmessage = ({ data }) => {
      if (data.done) {
        worker.terminate();
      } else if (data.error) {
        console.warn(`evac: art ${data.name} cannot be decoded: ${data.error}`);
      } else {
        images.set(data.name, data);
        arrived(data.name);
      }
    };
    worker.postMessage({ names: order.filter((_, i) => i % count === w).map((sheet) => sheet.name) });
  }
}

// ?play=3 opens level 3 at once; ?seed=7 seeds the game's randomness.
function argumentsFromAddress() {
  const query = new URLSearchParams(location.search);
  const args = [];
  for (const option of ["play", "seed", "level"]) {
    if (query.has(option)) args.push(`--${option}`, query.get(option));
  }
  return args;
}

function screenSize() {
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  return [Math.round(window.innerWidth * ratio), Math.round(window.innerHeight * ratio)];
}

async function boot() {
  let painter;
  try {
    painter = new Painter(canvas);
  } catch (e) {
    fail(`the game cannot draw here: ${e.message}`);
    return;
  }
  const sound = new Sound();
  const sheets = new Map();
  const images = new Map();
  let game = null;
  let decoded = 0;
  const mark = (name) => (window.evac.marks[name] = Math.round(performance.now()));
  window.evac = { marks: {}, firstFrame: 0, frames: 0, busy: 0 };
  const artListed = listArt(sheets).then(() =>
    decodeArt(sheets, images, (name) => {
      if (++decoded === sheets.size) mark("decoded");
      if (game) game.ccall("evac_art_arrived", null, ["string"], [name]);
    }),
  );
  const font = new FontFace(FONT_FAMILY, "url(text.woff2)");
  document.fonts.add(font);
  const fontLoaded = font.load().catch(() => console.warn("evac: the text font did not load; a system font stands in"));
  const shell = {
    sheets,
    images,
    paint: (w, h, clear, records, texts) => painter.paint(w, h, clear, records, texts),
    texture: (id, w, h, pixels) => painter.upload(id, w, h, pixels),
    audio: (samples, rate) => sound.play(samples, rate),
    log: (level, text) => console[LOG[level] || "log"](text),
  };
  const module = await createEvac({
    evacShell: shell,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });
  mark("module");
  await Promise.all([artListed, fontLoaded]);
  mark("listed");
  game = module;
  const exitCode = game.callMain(argumentsFromAddress());
  mark("main");
  if (exitCode) {
    fail("the game could not start; the console says why");
    return;
  }
  const controls = new Controls(canvas, game, () => sound.unlock());
  let last = null;
  const resize = () => game._evac_resize(...screenSize());
  window.addEventListener("resize", resize);
  resize();
  document.addEventListener("visibilitychange", () => {
    game._evac_visible(document.hidden ? 0 : 1);
    sound.pause(document.hidden);
    if (!document.hidden) last = null;
  });
  const frame = (now) => {
    controls.pollPads();
    const seconds = last === null ? 1 / 60 : (now - last) / 1000;
    last = now;
    const begin = performance.now();
    if (!game._evac_frame(seconds)) {
      fail("the game stopped; the console says why");
      return;
    }
    // Time spent in the game and the painter, for the page's figures.
    window.evac.busy += performance.now() - begin;
    window.evac.frames++;
    if (!window.evac.firstFrame) {
      window.evac.firstFrame = performance.now();
      document.body.classList.add("running");
    }
    requestAnimationFrame(frame);
  };
  window.evac.game = game;
  requestAnimationFrame(frame);
}

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((e) => console.warn(`evac: no offline copy: ${e.message}`));
}
boot().catch((e) => fail(`the game could not load: ${e.message}`));
