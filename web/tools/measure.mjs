// The web build's figures for docs/web.md, on loopback: download sizes (raw, gzip, brotli),
// time to the first frame (median of five cold loads) and the time each frame spends in
// the game and the painter while level 1 plays. `node web/tools/measure.mjs [build/web]`.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const site = process.argv[2] || "build/web";
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const groups = {
  wasm: ["evac.wasm"],
  JS: ["evac.js", "shell.js", "painter.js", "text.js", "sound.js", "controls.js", "art-worker.js"],
  "data (content)": ["evac.data"],
  "art (PNG)": readdirSync(join(site, "art")).filter((name) => name.endsWith(".png")).map((name) => `art/${name}`),
  "page, font, icons": ["index.html", "page.css", "manifest.webmanifest", "sw.js", "text.woff2", "icon-192.png"],
};
console.log("| part | raw | gzip | brotli |\n| --- | --- | --- | --- |");
for (const [part, files] of Object.entries(groups)) {
  const sizes = [0, 0, 0];
  for (const file of files) {
    const bytes = readFileSync(join(site, file));
    sizes[0] += bytes.length;
    sizes[1] += gzipSync(bytes, { level: 9 }).length;
    sizes[2] += brotliCompressSync(bytes).length;
  }
  console.log(`| ${part} | ${sizes.map(kib).join(" | ")} |`);
}

const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking"],
});
const loads = [];
for (let i = 0; i < 5; i++) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForFunction(() => window.evac && window.evac.marks.decoded > 0 && window.evac.firstFrame > 0, null, {
    timeout: 30000,
  });
  loads.push(await page.evaluate(() => ({ ...window.evac.marks, first: Math.round(window.evac.firstFrame) })));
  await context.close();
}
loads.sort((a, b) => a.first - b.first);
console.log("\nms since navigation: module ready, main done, first frame, all art decoded");
for (const l of loads) console.log(`  ${l.module} ${l.main} ${l.first} ${l.decoded}`);

const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2 });
const page = await context.newPage();
await page.goto(`${base}?play=1`);
await page.waitForFunction(() => window.evac && window.evac.frames > 60 && window.evac.marks.decoded > 0, null, {
  timeout: 30000,
});
await page.evaluate(() => {
  Object.assign(window.evac, { frames: 0, busy: 0 });
});
await page.waitForTimeout(5000);
const { frames, busy } = await page.evaluate(() => ({ frames: window.evac.frames, busy: window.evac.busy }));
console.log(`\nlevel 1: ${frames} frames in 5 s, ${(busy / frames).toFixed(2)} ms per frame in game and painter`);
await browser.close();
server.close();
