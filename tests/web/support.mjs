// What the browser tests share: the built pages served by the project's own
// server (scripts/serve_web, compressed as a phone gets them), headless
// Chromium, and pages opened at a phone's size with touch.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
// The page players load, and the same page with the tests' hooks.
export const site = join(root, "build", "web", "site");
export const testSite = join(root, "build", "web", "test-site");
export const shots = join(root, "build", "web", "screenshots");

// Phones in portrait, in CSS pixels at their pixel ratios; 360 x 640 at 2
// gives the 720 x 1280 screen of the desktop window's default.
export const phones = {
  small: { width: 360, height: 640, ratio: 2 },
  iphoneSE: { width: 375, height: 667, ratio: 2 },
  pixel7: { width: 412, height: 915, ratio: 2.625 },
  tall: { width: 360, height: 840, ratio: 3 },
  landscape: { width: 915, height: 412, ratio: 2.625 },
};

// Serves `folder` on a free loopback port; `sent()` is every response's
// body bytes since the last `reset()`, as the server counted them.
export async function serve(folder) {
  assert.ok(existsSync(join(folder, "game.wasm")), `no web build in ${folder}: run scripts/web`);
  const server = spawn("python3", [join(root, "scripts", "serve_web"), folder, "--port", "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const responses = [];
  createInterface({ input: server.stderr }).on("line", (line) => {
    const [method, path, status, encoding, bytes] = line.split(" ");
    if (method && Number.isFinite(Number(bytes))) {
      responses.push({ method, path, status: Number(status), encoding, bytes: Number(bytes) });
    }
  });
  const address = await new Promise((resolve, reject) => {
    createInterface({ input: server.stdout }).once("line", (line) => {
      const found = /on (http:\/\/\S+)/.exec(line);
      found ? resolve(found[1]) : reject(new Error(`server said: ${line}`));
    });
    server.once("exit", (code) => reject(new Error(`server exited with ${code}`)));
  });
  return {
    address,
    responses,
    sent: () => responses.reduce((sum, r) => sum + r.bytes, 0),
    reset: () => responses.splice(0),
    close: () =>
      new Promise((resolve) => {
        server.once("exit", resolve);
        server.kill();
      }),
  };
}

// Headless Chromium drawing WebGL in software; `extra` flags are added.
export function launch(extra = []) {
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist", ...extra];
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({ executablePath, args, headless: true });
}

// A fresh browser context (no cache, no service worker) at a phone's size
// with touch; `problems` gathers page errors and error lines of the log.
export async function openPhone(browser, address, { phone = phones.small, query = "", go = true } = {}) {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.ratio,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const problems = [];
  const messages = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => {
    messages.push({ type: message.type(), text: message.text() });
    if (message.type() === "error" || message.text().includes("[error]")) {
      problems.push(message.text());
    }
  });
  if (go) {
    await page.goto(address + query);
  }
  const touch = await context.newCDPSession(page);
  return { context, page, touch, problems, messages };
}

export function status(page) {
  return page.evaluate(() => {
    const element = document.getElementById("status");
    return {
      state: element.dataset.state,
      frame: Number(element.dataset.frame),
      now: Number(element.dataset.now),
      panel: element.dataset.panel,
      characters: JSON.parse(element.dataset.characters),
    };
  });
}

export function waitForState(page, state, timeout = 30000) {
  return page.waitForFunction(
    (wanted) => document.getElementById("status").dataset.state === wanted,
    state,
    { timeout, polling: 50 },
  );
}

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
