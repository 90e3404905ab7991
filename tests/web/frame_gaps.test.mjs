// Level 12, the busiest, played by its winning replay in real time on the
// test page at a Pixel 7's size and pixel ratio, in Chromium's software
// renderer: the gaps between the browser's animation frames while it plays,
// and how many game steps a second the page makes. The replay's touches go
// in from the page's own step hook, each just before its frame, so the game
// is never held and still ends as recorded. A play takes about 25 s, and
// meets the goals with the browser on two cores too.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { readReplay } from "./replay.mjs";
import { launch, openPhone, phones, root, serve, status, testSite, waitForState } from "./support.mjs";

const kSeconds = 10;
const kGoalP95 = 20;

let server;
let browser;

before(async () => {
  server = await serve(testSite);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// One play of the replay: the figures of its 10 s, once it has ended won
// at its recorded frame.
async function playOnce(frames) {
  const { context, page, problems } = await openPhone(browser, server.address, {
    phone: phones.pixel7,
    query: "?level=12&hold",
  });
  await page.waitForFunction(() => typeof window.Module?.holdAt === "function", null, { timeout: 30000 });
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await page.evaluate((replay) => {
    const events = new Map(replay.map(({ frame, events }) => [frame, events]));
    const target = Module.canvas;
    const kinds = { press: "touchstart", drag: "touchmove", release: "touchend" };
    Module.onStep = (frame) => {
      for (const { kind, x, z } of events.get(frame + 1) ?? []) {
        const at = Module.floorToPage(x, z);
        const touch = new Touch({
          identifier: 1, target, clientX: at.x, clientY: at.y, pageX: at.x, pageY: at.y,
          screenX: at.x, screenY: at.y, radiusX: 4, radiusY: 4, force: 1,
        });
        const touches = kind === "release" ? [] : [touch];
        target.dispatchEvent(new TouchEvent(kinds[kind], {
          touches, targetTouches: touches, changedTouches: [touch], bubbles: true, cancelable: true,
        }));
      }
    };
    window.frameTimes = [];
    const tick = (now) => {
      window.frameTimes.push(now);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    Module.holdAt(-1);
  }, frames);
  // From the first route on, when every guard, the laser and the characters
  // are all under way.
  await page.waitForFunction(() => Number(document.getElementById("status").dataset.now) >= 40, null, {
    timeout: 30000,
  });
  const start = await page.evaluate(() => ({
    frames: window.frameTimes.length,
    now: Number(document.getElementById("status").dataset.now),
    at: performance.now(),
  }));
  await page.waitForTimeout(kSeconds * 1000);
  const end = await page.evaluate(() => ({
    times: window.frameTimes,
    now: Number(document.getElementById("status").dataset.now),
    at: performance.now(),
  }));
  const times = end.times.slice(start.frames);
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const sorted = [...gaps].sort((a, b) => a - b);
  const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
  const p95 = percentile(sorted, 95);
  const p99 = percentile(sorted, 99);
  const stepsPerSecond = ((end.now - start.now) * 1000) / (end.at - start.at);
  await waitForState(page, "won", 90000);
  assert.equal((await status(page)).frame, 1051, "the replay ends won at its recorded frame");
  assert.deepEqual(problems, []);
  await context.close();
  console.log(
    `web: level 12 at ${phones.pixel7.width}x${phones.pixel7.height} CSS px, ratio ` +
      `${phones.pixel7.ratio}, drawing buffer ${canvas[0]}x${canvas[1]}: frame gaps over ` +
      `${kSeconds} s mean ${mean.toFixed(1)} ms, p95 ${p95.toFixed(1)} ms, p99 ${p99.toFixed(1)} ms, ` +
      `max ${sorted.at(-1).toFixed(1)} ms; ${stepsPerSecond.toFixed(1)} game steps a second`,
  );
  return { p95, stepsPerSecond };
}

// The machine is shared: another program's burst can cost a play its 95th
// percentile, so a play that misses is played again, up to three times in
// all. A page that is too slow misses every time.
test("level 12's winning replay in real time at a Pixel 7's size keeps the display's rate", async () => {
  const frames = readReplay(join(root, "tests", "levels", "level_12_win.txt"));
  let best;
  for (let play = 0; play < 3; ++play) {
    const figures = await playOnce(frames);
    best = !best || figures.p95 < best.p95 ? figures : best;
    if (figures.p95 <= kGoalP95 && figures.stepsPerSecond >= 58) {
      break;
    }
  }
  assert.ok(best.p95 <= kGoalP95, `frame gap p95 ${best.p95.toFixed(1)} ms`);
  assert.ok(best.stepsPerSecond >= 58, `the game made ${best.stepsPerSecond.toFixed(1)} steps a second`);
});
