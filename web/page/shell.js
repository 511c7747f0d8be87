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

// Straight RGBA8 pixels of one PNG from the content package.
async function decode(bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), {
    premultiplyAlpha: "none",
    colorSpaceConversion: "none",
  });
  const surface = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = surface.getContext("2d", { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
  bitmap.close();
  return image;
}

async function decodeArt(game, images) {
  const names = game.FS.readdir("/art").filter((name) => name.endsWith(".png"));
  await Promise.all(
    names.map(async (name) => {
      const image = await decode(game.FS.readFile(`/art/${name}`));
      images.set(name.slice(0, -4), image);
      game.FS.unlink(`/art/${name}`); // the decoded pixels are all the game needs
    }),
  );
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
  const started = performance.now();
  let painter;
  try {
    painter = new Painter(canvas);
  } catch (e) {
    fail(`the game cannot draw here: ${e.message}`);
    return;
  }
  const sound = new Sound();
  const images = new Map();
  const font = new FontFace(FONT_FAMILY, "url(text.woff2)");
  document.fonts.add(font);
  const fontLoaded = font.load().catch(() => console.warn("evac: the text font did not load; a system font stands in"));
  const shell = {
    images,
    paint: (w, h, clear, records, texts) => painter.paint(w, h, clear, records, texts),
    texture: (id, w, h, pixels) => painter.upload(id, w, h, pixels),
    audio: (samples, rate) => sound.play(samples, rate),
    log: (level, text) => console[LOG[level] || "log"](text),
  };
  const game = await createEvac({
    evacShell: shell,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });
  await Promise.all([decodeArt(game, images), fontLoaded]);
  const exitCode = game.callMain(argumentsFromAddress());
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
    if (!game._evac_frame(seconds)) {
      fail("the game stopped; the console says why");
      return;
    }
    if (!window.evac.firstFrame) {
      window.evac.firstFrame = performance.now() - started;
      document.body.classList.add("running");
    }
    requestAnimationFrame(frame);
  };
  window.evac = { game, firstFrame: 0 };
  requestAnimationFrame(frame);
}

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((e) => console.warn(`evac: no offline copy: ${e.message}`));
}
boot().catch((e) => fail(`the game could not load: ${e.message}`));
