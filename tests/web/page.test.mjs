// The page players load, as a phone meets it: what a first visit downloads
// and how soon the home screen shows, on loopback and on a slow mobile
// network; play with the network off after one visit; a new build replacing
// the cache; the messages when WebGL 2 is missing or a download fails; and
// the page's manners on a phone (no selection or context menu, status hidden,
// log lines at their level, a hint on a phone held sideways). Screenshots at
// four phone shapes go to build/web/screenshots.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, median, openPhone, phones, root, serve, shots, site, waitForState } from "./support.mjs";

// A slow 4G profile: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
const kSlow4G = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 };
const kRuns = 5;

let server;
let browser;

before(async () => {
  server = await serve(site);
  browser = await launch();
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// When the page first showed its progress bar and when the game's home
// screen came, in milliseconds from the start of the navigation.
function watchTimes(page) {
  return page.addInitScript(() => {
    window.pageTimes = {};
    const look = () => {
      const bar = document.querySelector("#loading .bar");
      if (window.pageTimes.bar === undefined && bar && bar.getBoundingClientRect().width > 0) {
        window.pageTimes.bar = performance.now();
      }
      const status = document.getElementById("status");
      if (status && status.dataset.state === "home") {
        window.pageTimes.home = performance.now();
        return;
      }
      requestAnimationFrame(look);
    };
    document.addEventListener("DOMContentLoaded", look);
  });
}

async function firstVisit(network) {
  const { context, page, problems } = await openPhone(browser, server.address, { go: false });
  await watchTimes(page);
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", network);
  }
  server.reset();
  await page.goto(server.address);
  await waitForState(page, "home", 30000);
  // The service worker fetches what the page did not keep; a visit is over
  // once the page is kept for offline play.
  await page.waitForFunction(() => document.documentElement.dataset.offline === "ready", null, {
    timeout: 30000,
  });
  const times = await page.evaluate(() => window.pageTimes);
  const sent = server.sent();
  assert.deepEqual(problems, []);
  await context.close();
  return { ...times, sent };
}

test("a first visit sends at most 700 KB and reaches the home screen in time", async () => {
  for (const [name, network, homeWithin] of [
    ["loopback", null, 1500],
    ["slow 4G", kSlow4G, 5000],
  ]) {
    const visits = [];
    for (let run = 0; run < kRuns; ++run) {
      visits.push(await firstVisit(network));
    }
    const bar = median(visits.map((v) => v.bar));
    const home = median(visits.map((v) => v.home));
    const sent = median(visits.map((v) => v.sent));
    console.log(
      `web: ${name}, median of ${kRuns}: progress bar at ${Math.round(bar)} ms, home screen at ` +
        `${Math.round(home)} ms, ${Math.round(sent / 1024)} KB sent ` +
        `(home screens ${visits.map((v) => Math.round(v.home)).join(", ")} ms)`,
    );
    assert.ok(sent <= 700 * 1024, `${name}: a first visit sent ${sent} B`);
    assert.ok(bar <= 500, `${name}: the progress bar showed at ${bar} ms`);
    assert.ok(home <= homeWithin, `${name}: the home screen came at ${home} ms`);
  }
});

test("the files go compressed with their own types", async () => {
  for (const [file, type] of [
    ["game.wasm", "application/wasm"],
    ["game.js", "text/javascript"],
    ["index.html", "text/html"],
  ]) {
    const response = await fetch(server.address + file, { headers: { "Accept-Encoding": "br, gzip" } });
    assert.equal(response.headers.get("content-encoding"), "br", file);
    assert.ok(response.headers.get("content-type").startsWith(type), file);
    assert.equal(response.headers.get("vary"), "Accept-Encoding", file);
    const gzip = await fetch(server.address + file, { headers: { "Accept-Encoding": "gzip" } });
    assert.equal(gzip.headers.get("content-encoding"), "gzip", file);
    assert.deepEqual(Buffer.from(await gzip.arrayBuffer()), readFileSync(join(site, file)), file);
  }
});

test("after one visit the game starts with the network off", async () => {
  const { context, page, problems } = await openPhone(browser, server.address);
  await waitForState(page, "home");
  await page.waitForFunction(() => document.documentElement.dataset.offline === "ready", null, {
    timeout: 30000,
  });
  await context.setOffline(true);
  server.reset();
  await page.reload();
  await waitForState(page, "home");
  assert.deepEqual(server.responses, [], "the server was asked while the network was off");
  await page.goto(server.address + "?level=3");
  await waitForState(page, "home");
  assert.deepEqual(problems, []);
  await context.close();
});

// A copy of the page whose manifest changes between two builds, so only
// the version tells them apart.
test("a new build replaces the cache of the last one", async () => {
  const scratch = mkdtempSync(join(tmpdir(), "site-"));
  try {
    const source = join(scratch, "source");
    const copy = join(scratch, "site");
    cpSync(join(root, "app", "web"), source, { recursive: true });
    mkdirSync(copy);
    for (const file of ["game.js", "game.wasm", "game.data"]) {
      cpSync(join(site, file), join(copy, file));
    }
    const make = () => execFileSync("python3", [join(source, "make_site.py"), copy, source]);
    make();
    const second = await serve(copy);
    try {
      const { context, page } = await openPhone(browser, second.address);
      await page.waitForFunction(() => document.documentElement.dataset.offline === "ready", null, {
        timeout: 30000,
      });
      const before = await page.evaluate(() => caches.keys());
      assert.equal(before.length, 1);

      const manifest = join(source, "manifest.webmanifest");
      writeFileSync(manifest, readFileSync(manifest, "utf8").replace("A top-down", "A new top-down"));
      make();
      await page.reload();
      await page.waitForFunction(
        (old) => caches.keys().then((names) => names.length === 1 && names[0] !== old),
        before[0],
        { timeout: 30000, polling: 200 },
      );
      await context.setOffline(true);
      await page.reload();
      await waitForState(page, "home");
      await context.close();
    } finally {
      await second.close();
    }
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
});

test("without WebGL the page says so within 2 s", async () => {
  const noWebGl = await launch(["--disable-webgl", "--disable-3d-apis"]);
  try {
    const { context, page } = await openPhone(noWebGl, server.address, { go: false });
    const start = Date.now();
    await page.goto(server.address);
    await page.waitForFunction(
      () => document.getElementById("loading-message").textContent.includes("needs WebGL 2"),
      null,
      { timeout: 2000, polling: 50 },
    );
    console.log(`web: the WebGL message showed after ${Date.now() - start} ms`);
    assert.ok(await page.isVisible("#loading-message"));
    await page.screenshot({ path: join(shots, "no_webgl.png") });
    await context.close();
  } finally {
    await noWebGl.close();
  }
});

test("a download that fails says so and offers to try again", async () => {
  const { context, page } = await openPhone(browser, server.address, { go: false });
  await page.route("**/game.wasm", (route) => route.abort("internetdisconnected"));
  await page.goto(server.address);
  await page.waitForFunction(
    () => document.getElementById("loading-message").textContent.includes("could not be downloaded"),
    null,
    { timeout: 5000, polling: 50 },
  );
  assert.ok(await page.isVisible("#loading button"), "a button to try again");
  assert.equal(await page.isVisible("#loading .bar"), false, "no bar left waiting");
  await context.close();
});

test("a level the game does not have is one line on the page, and level 1 plays", async () => {
  const { context, page } = await openPhone(browser, server.address, { query: "?level=99" });
  await waitForState(page, "home");
  const notice = await page.textContent("#notice");
  assert.match(notice, /^\?level=99: .*; playing level 1$/);
  assert.ok(await page.isVisible("#notice"));
  await context.close();
});

test("the page keeps a phone's manners", async () => {
  const { context, page, messages } = await openPhone(browser, server.address, { phone: phones.pixel7 });
  await waitForState(page, "home");
  assert.equal(await page.isVisible("#status"), false, "the status is for tests only");
  const manners = await page.evaluate(() => {
    const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    document.getElementById("canvas").dispatchEvent(menu);
    const style = getComputedStyle(document.body);
    return {
      menuBlocked: menu.defaultPrevented,
      selection: style.userSelect || style.webkitUserSelect,
      viewport: document.querySelector("meta[name=viewport]").content,
      manifest: document.querySelector("link[rel=manifest]").href,
      hooks: ["holdAt", "floorToPage", "timeConeFan", "_PageReplayHoldAt"].filter((name) => name in Module),
    };
  });
  assert.deepEqual(manners.hooks, [], "the tests' hooks are built into the test page only");
  assert.equal(manners.menuBlocked, true, "a long press opens no context menu");
  assert.equal(manners.selection, "none");
  assert.match(manners.viewport, /viewport-fit=cover/);
  const manifest = await (await fetch(manners.manifest)).json();
  assert.equal(manifest.orientation, "portrait");
  assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512"));
  for (const icon of [...manifest.icons, { src: "apple-touch-icon.png", sizes: "180x180" }]) {
    const png = Buffer.from(await (await fetch(new URL(icon.src, manners.manifest))).arrayBuffer());
    // A PNG's header holds its width and height at bytes 16 and 20.
    const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    assert.equal(size, icon.sizes, icon.src);
  }
  const misfiled = messages.filter((m) => m.type !== "info" && m.text.startsWith("[info]"));
  assert.deepEqual(misfiled, [], "info lines go to console.info");
  assert.deepEqual(
    messages.filter((m) => m.type === "warning" || m.type === "error"),
    [],
    "a clean start warns of nothing",
  );
  await context.close();
});

test("screenshots at four phone shapes, the sideways one asked to turn", async () => {
  for (const [name, phone] of [
    ["iphone_se", phones.iphoneSE],
    ["pixel7", phones.pixel7],
    ["tall_9x21", phones.tall],
    ["landscape", phones.landscape],
  ]) {
    const { context, page, problems } = await openPhone(browser, server.address, { phone });
    await waitForState(page, "home");
    // Past the home screen's fade-in.
    await page.waitForTimeout(800);
    const sideways = phone.width > phone.height;
    assert.equal(await page.isVisible("#turn"), sideways, name);
    await page.screenshot({ path: join(shots, `phone_${name}.png`) });
    assert.deepEqual(problems, []);
    await context.close();
  }
});
