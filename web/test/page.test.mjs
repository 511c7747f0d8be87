// The web build in a phone's browser: headless Chromium, a landscape phone viewport with
// touch. It loads, shows the splash and the home menu, taps through to level 1, walks and
// shoots with two fingers at once, paints a picture, logs no error, and keeps the coins
// across a reload. Screenshots go to build/web-test/.
//
// Needs `make web` first; EVAC_WEB_DIR names another build folder.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../tools/serve.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const site = process.env.EVAC_WEB_DIR || join(repo, "build/web");
const shots = join(repo, "build/web-test");
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

let server;
let browser;
let page;
let address;
const problems = [];
const lines = [];

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/index.html`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"],
  });
  page = await (await browser.newContext(PHONE)).newPage();
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("console", (m) => {
    lines.push(m.text());
    if (m.type() === "error") problems.push(`console error: ${m.text()}`);
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

const scene = () => page.evaluate(() => window.evac.game.ccall("evac_probe_scene", "string", [], []));
const text = (name) => page.evaluate((n) => window.evac.game.ccall("evac_probe_text", "string", ["string"], [n]), name);

// [found, x, y, width, height, world x, world y] of a named active object.
const probe = (name) =>
  page.evaluate((n) => {
    const game = window.evac.game;
    const at = game.ccall("evac_probe_object", "number", ["string"], [n]) >> 2;
    return Array.from(game.HEAPF32.subarray(at, at + 7));
  }, name);

// Canvas pixels to the page's CSS pixels, through the letterbox.
const toPage = (x, y) =>
  page.evaluate(([cx, cy]) => {
    const canvas = document.getElementById("game");
    const box = canvas.getBoundingClientRect();
    const s = Math.min(box.width / canvas.width, box.height / canvas.height);
    return [box.left + (box.width - canvas.width * s) / 2 + cx * s, box.top + (box.height - canvas.height * s) / 2 + cy * s];
  }, [x, y]);

async function centreOf(name) {
  const [found, x, y, w, h] = await probe(name);
  assert.equal(found, 1, `${name} is not on the screen`);
  return toPage(x + w / 2, y + h / 2);
}

async function waitFor(what, check, seconds = 15) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await check()) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`timed out waiting for ${what}`);
}

async function tap(name) {
  const [x, y] = await centreOf(name);
  await page.touchscreen.tap(x, y);
  await page.waitForTimeout(300);
}

async function started() {
  await page.waitForFunction(() => window.evac && window.evac.firstFrame > 0, null, { timeout: 20000 });
}

// Distinct colours in a grid of samples over the canvas: a blank or one-colour frame has one.
const colours = () =>
  page.evaluate(() => {
    const canvas = document.getElementById("game");
    const copy = new OffscreenCanvas(canvas.width, canvas.height);
    const context = copy.getContext("2d");
    context.drawImage(canvas, 0, 0);
    const seen = new Set();
    for (let y = 0; y < 16; y++) {
      for (let x = 0; x < 16; x++) {
        const p = context.getImageData(((x + 0.5) * canvas.width) / 16, ((y + 0.5) * canvas.height) / 16, 1, 1).data;
        seen.add(`${p[0]},${p[1]},${p[2]}`);
      }
    }
    return seen.size;
  });

test("the page plays level 1 on a phone and keeps the coins", async (t) => {
  await t.test("splash, then the home menu", async () => {
    await page.goto(address);
    await started();
    assert.equal(await scene(), "Logo");
    await page.screenshot({ path: join(shots, "1-splash.png") });
    await waitFor("the home menu", async () => (await scene()) === "Menu" && (await probe("PlayButton"))[0] === 1);
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(shots, "2-home.png") });
    assert.ok((await colours()) > 20, "the home menu is not painted");
  });

  await t.test("taps through to level 1", async () => {
    await tap("StartUI/PlayButton");
    await waitFor("the level map", async () => (await probe("Level 1"))[0] === 1);
    await page.screenshot({ path: join(shots, "3-map.png") });
    await tap("Level 1");
    await waitFor("the weapon choice", async () => (await probe("Choose Pistol"))[0] === 1);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(shots, "4-weapons.png") });
    await tap("Face/PlayButton");
    await waitFor("level 1", async () => (await scene()) === "Playing" && (await probe("ShootButton"))[0] === 1, 20);
    await page.waitForTimeout(1000);
    await page.screenshot({ path: join(shots, "5-level.png") });
    await tap("MissionInfor/Board/Face/StartButton");
    await waitFor("the mission to begin", async () => (await probe("MissionInfor/Board/Face/StartButton"))[0] === 0);
  });

  await t.test("walks and shoots with two fingers at once", async () => {
    const cdp = await page.context().newCDPSession(page);
    const [stickX, stickY] = await centreOf("Joystick");
    const [shootX, shootY] = await centreOf("ShootButton");
    const startX = (await probe("Soldier"))[5];
    const walk = { x: stickX, y: stickY, id: 1 };
    const shoot = { x: shootX, y: shootY, id: 2 };
    // Each event lists the fingers it is about: those that touch down, move or lift.
    const touch = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
    const ammo = () => text("Gun/Bullets").then(Number);
    const ammoBefore = await ammo();
    // The walking finger stays down, pushed right, while the other taps the shoot button.
    await touch("touchStart", [walk]);
    for (let step = 1; step <= 12; step++) {
      walk.x = stickX + Math.min(step, 4) * 15;
      await touch("touchMove", [walk]);
      await touch("touchStart", [shoot]);
      await page.waitForTimeout(120);
      await touch("touchEnd", [shoot]);
      await page.waitForTimeout(120);
    }
    await page.screenshot({ path: join(shots, "6-walk-and-shoot.png") });
    await touch("touchEnd", [walk]);
    const endX = (await probe("Soldier"))[5];
    assert.ok(endX > startX + 0.5, `the soldier did not walk right (${startX} -> ${endX})`);
    const ammoAfter = await ammo();
    assert.ok(ammoAfter <= ammoBefore - 3, `the gun did not fire while walking (${ammoBefore} -> ${ammoAfter})`);
    assert.ok((await colours()) > 20, "the level is not painted");
  });

  await t.test("hiding the page pauses the game, showing it resumes", async () => {
    const setHidden = (hidden) =>
      page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { value: h, configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
    const clock = () => page.evaluate(() => window.evac.game._evac_probe_time());
    await setHidden(true);
    const hiddenAt = await clock();
    await page.waitForTimeout(500);
    assert.equal(await clock(), hiddenAt, "game time went on while the page was hidden");
    assert.ok(lines.some((line) => line.includes("IOS端暂停游戏")), "the iOS callback object did not stop the game");
    await setHidden(false);
    await page.waitForTimeout(500);
    assert.ok((await clock()) > hiddenAt, "game time did not go on once the page showed again");
    assert.ok(lines.some((line) => line.includes("IOS端恢复游戏")), "the iOS callback object did not resume the game");
  });

  await t.test("the coins survive a reload", async () => {
    await page.evaluate(() => window.evac.game._evac_probe_set_coins(4321));
    await page.reload();
    await started();
    assert.equal(await page.evaluate(() => window.evac.game._evac_probe_coins()), 4321);
    assert.equal(await page.evaluate(() => localStorage.getItem("Coins")), "i:4321");
  });

  await t.test("a gamepad's A and B work the menus", async () => {
    await waitFor("the home menu", async () => (await scene()) === "Menu" && (await probe("PlayButton"))[0] === 1);
    await page.evaluate(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
      window.testPad = { index: 0, mapping: "standard", axes: [0, 0, 0, 0], buttons };
      Object.defineProperty(navigator, "getGamepads", { value: () => [window.testPad], configurable: true });
    });
    const press = async (index) => {
      await page.evaluate((i) => (window.testPad.buttons[i].pressed = true), index);
      await page.waitForTimeout(250);
      await page.evaluate((i) => (window.testPad.buttons[i].pressed = false), index);
      await page.waitForTimeout(250);
    };
    await press(0);
    await waitFor("the level map opened by A", async () => (await probe("Level 1"))[0] === 1);
    await press(1);
    await waitFor("the level map closed by B", async () => (await probe("Level 1"))[0] === 0);
  });

  assert.deepEqual(problems, []);
});
