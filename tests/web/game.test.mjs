// The browser tests' page (the game with their hooks) in headless Chromium
// with a phone's touch screen: the page loads to the home screen, a tap starts the level, and each route of the
// table is drawn with a finger and played out; the levels' recorded replays
// are played as touches at their own frames and end as recorded; the cone's
// ray fan is timed in the page. The page reports the game's
// state in its status element, so nothing here guesses from pixels; a
// screenshot of each route is saved under build/web/screenshots.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { finger, playReplay, replayOf } from "./replay.mjs";
import { routes } from "./routes.mjs";
import { launch, openPhone as open, phones, serve, shots, status, testSite, waitForState } from "./support.mjs";

// The later level played: the first from 3 on with both a guard and a hazard
// that kills (level 9: a guard and a laser; 3 to 8 have one or the other).
const kLaterLevel = 9;
const kPhone = phones.small;

let server;
let browser;

before(async () => {
  server = await serve(testSite);
  browser = await launch();
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function openPhone(query = "") {
  const opened = await open(browser, server.address, { phone: kPhone, query, go: false });
  // Counts mouse presses that reach the canvas, to catch the browser making
  // up mouse events from touches the game already handled.
  await opened.page.addInitScript(() => {
    window.mousePresses = 0;
    addEventListener("mousedown", () => window.mousePresses++, true);
  });
  await opened.page.goto(server.address + query);
  return opened;
}

// A floor point in the page's CSS pixels, aimed through the game's camera.
async function toPage(page, [x, z]) {
  const point = await page.evaluate(([px, pz]) => Module.floorToPage(px, pz), [x, z]);
  assert.ok(point, "the page has no main camera to aim through");
  return point;
}

async function drag(page, touch, points, pointer) {
  const first = await toPage(page, points[0]);
  if (pointer === "mouse") {
    await page.mouse.move(first.x, first.y);
    await page.mouse.down();
  } else {
    await finger(touch, "touchStart", first);
  }
  for (const point of points.slice(1)) {
    await page.waitForTimeout(33);
    const at = await toPage(page, point);
    await (pointer === "mouse" ? page.mouse.move(at.x, at.y) : finger(touch, "touchMove", at));
  }
  await (pointer === "mouse" ? page.mouse.up() : finger(touch, "touchEnd"));
}

test("the page loads to the home screen in portrait at the device's pixel ratio", async () => {
  const { context, page, problems } = await openPhone();
  await waitForState(page, "home");
  const loadToHome = await page.evaluate(() => performance.now());
  console.log(`web: page load to home screen ${Math.round(loadToHome)} ms`);
  const canvas = await page.evaluate(() => {
    const element = document.getElementById("canvas");
    return { width: element.width, height: element.height };
  });
  assert.deepEqual(canvas, { width: kPhone.width * kPhone.ratio, height: kPhone.height * kPhone.ratio });
  assert.deepEqual(problems, []);
  await context.close();
});

test("a hidden page pauses the game and a shown one goes on without catching up", async () => {
  const { context, page } = await openPhone();
  await waitForState(page, "home");
  const setHidden = (hidden) =>
    page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
      Object.defineProperty(document, "visibilityState", {
        configurable: true,
        get: () => (value ? "hidden" : "visible"),
      });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await setHidden(true);
  await page.waitForTimeout(100);
  const paused = (await status(page)).now;
  await page.waitForTimeout(1500);
  assert.equal((await status(page)).now, paused, "the game stepped while the page was hidden");

  await setHidden(false);
  await page.waitForTimeout(300);
  const resumed = (await status(page)).now;
  assert.ok(resumed > paused, "the game did not go on once the page showed again");
  // 1.5 s hidden would be 90 steps if caught up; 0.3 s shown is at most 18.
  assert.ok(resumed - paused <= 30, `the game caught up ${resumed - paused} steps`);
  await context.close();
});

for (const route of routes) {
  test(route.name, async () => {
    const { context, page, touch, problems } = await openPhone(`?level=${route.level}`);
    await waitForState(page, "home");
    // Past the home screen's fade-in, as a player would wait for it.
    await page.waitForTimeout(800);
    await page.touchscreen.tap(kPhone.width / 2, kPhone.height / 2);
    await waitForState(page, "playing", 5000);
    assert.equal(await page.evaluate(() => window.mousePresses), 0, "a touch also pressed the mouse");

    const start = (await status(page)).characters;
    await drag(page, touch, route.points, route.pointer);
    if (route.expect.walks) {
      await page.waitForTimeout(2500);
      const now = (await status(page)).characters;
      const walker = now.findIndex((c) => c.route > 0);
      assert.notEqual(walker, -1, `no character took the route: ${JSON.stringify(now)}`);
      const moved = Math.hypot(now[walker].x - start[walker].x, now[walker].z - start[walker].z);
      assert.ok(moved > 1, `the character moved only ${moved} along its route`);
    }
    if (route.expect.outcome) {
      await waitForState(page, route.expect.outcome, 60000);
    }
    await page.screenshot({ path: join(shots, route.screenshot) });
    assert.deepEqual(problems, []);
    await context.close();
  });
}

const replayCases = [
  { level: 1, replay: "win", state: "won", panel: "win" },
  { level: 1, replay: "lose", state: "lost", panel: "fail" },
  { level: kLaterLevel, replay: "win", state: "won", panel: "win" },
];

for (const { level, replay, state, panel } of replayCases) {
  test(`level ${level}'s ${replay} replay played with touches ends ${state}`, async () => {
    const frames = replayOf(level, replay);
    const { context, page, touch, problems } = await openPhone(`?level=${level}&hold`);
    await page.waitForFunction(() => typeof window.Module?.holdAt === "function", null, { timeout: 30000 });
    await playReplay(page, touch, frames);
    await waitForState(page, state, 60000);
    // The end screen follows the outcome after the characters' dance.
    await page.waitForFunction((wanted) => document.getElementById("status").dataset.panel === wanted, panel, {
      timeout: 20000,
    });
    // Past the panel's fade-in, for the picture.
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(shots, `level${level}_${replay}.png`) });
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("the cone's ray fan timed in the page", async () => {
  const { context, page } = await openPhone("?level=1");
  await waitForState(page, "home");
  // The guard's own fan, and one of the 901 rays the benchmarks cast.
  for (const rays of [0, 901]) {
    const timing = await page.evaluate((wanted) => Module.timeConeFan(1000, wanted), rays);
    assert.ok(timing && timing.rays > 1, `no cone to time: ${JSON.stringify(timing)}`);
    assert.ok(rays === 0 || timing.rays === rays, `asked for ${rays} rays, cast ${timing.rays}`);
    console.log(`web: cone fan of ${timing.rays} rays ${timing.microseconds.toFixed(1)} us`);
  }
  await context.close();
});
