// How the page answers a player beyond the picture: sound and touch feedback.
// The audio context starts on the first touch, as browsers require, and the
// game's sounds play on it; navigator.vibrate is stubbed to record what the
// game asks the phone to do on a death, a win and a button press.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { playReplay, replayOf } from "./replay.mjs";
import { launch, openPhone, phones, serve, status, testSite, waitForState } from "./support.mjs";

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

// A page held at its first frame, recording every vibration it asks for and
// how many sounds the game has started after each step.
async function openRecording(query) {
  const opened = await openPhone(browser, server.address, { phone: phones.small, query, go: false });
  await opened.page.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => {
      window.vibrations.push(Array.isArray(pattern) ? pattern : [pattern]);
      return true;
    };
    window.soundsAfter = {};
  });
  await opened.page.goto(server.address + query);
  await opened.page.waitForFunction(() => typeof window.Module?.holdAt === "function", null, {
    timeout: 30000,
  });
  await opened.page.evaluate(() => {
    Module.onStep = (frame) => {
      window.soundsAfter[frame] = Module.soundsStarted();
    };
  });
  return opened;
}

function audioState(page) {
  return page.evaluate(() => (typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx.state : null));
}

test("a touch starts the audio and a win is heard", async () => {
  const { context, page, touch, problems } = await openRecording("?level=1&hold");
  // Headless Chromium lets a page start its audio before any gesture; a
  // phone's browser holds it suspended, as here, until the player touches.
  await page.evaluate(() => AL.currentCtx.audioCtx.suspend());
  assert.equal(await audioState(page), "suspended");
  await playReplay(page, touch, replayOf(1, "win"));
  assert.equal(await audioState(page), "running");
  await waitForState(page, "won", 60000);
  const won = (await status(page)).frame;
  const heard = await page.evaluate(() => window.soundsAfter);
  // The safe gives and the jingle plays in the very step that wins.
  assert.ok(heard[won] - heard[won - 1] >= 2, `sounds ${heard[won - 1]} then ${heard[won]} at frame ${won}`);
  assert.ok(heard[won - 1] > 10, "routes, footsteps and the button were heard before");
  assert.deepEqual(problems, []);
  await context.close();
});

const feltCases = [
  { replay: "lose", state: "lost", felt: [0, 0, 180] },
  { replay: "win", state: "won", felt: [0, 0, 35, 90, 35] },
];

for (const { replay, state, felt } of feltCases) {
  test(`level 1's ${replay} replay is felt as it ends`, async () => {
    const { context, page, touch, problems } = await openRecording("?level=1&hold");
    await playReplay(page, touch, replayOf(1, replay));
    await waitForState(page, state, 60000);
    const vibrations = await page.evaluate(() => window.vibrations);
    assert.deepEqual(vibrations.at(-1), felt);
    if (replay === "win") {
      assert.ok(vibrations.some((pattern) => pattern.length === 1 && pattern[0] === 12), "the safe's button ticks");
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// The home screen's vibration toggle, switched off, is kept by the page and
// silences the phone on a death and on a win alike.
test("with vibration switched off nothing vibrates", async () => {
  const { context, page, touch, problems } = await openRecording("");
  await waitForState(page, "home");
  const toggle = await page.evaluate(() => Module.objectToPage("Vibration"));
  assert.ok(toggle, "the home screen shows no vibration toggle");
  await page.touchscreen.tap(toggle.x + toggle.width / 2, toggle.y + toggle.height / 2);
  await page.waitForTimeout(300);
  for (const { replay, state } of feltCases) {
    await page.goto(server.address + "?level=1&hold");
    await page.waitForFunction(() => typeof window.Module?.holdAt === "function", null, { timeout: 30000 });
    await playReplay(page, touch, replayOf(1, replay));
    await waitForState(page, state, 60000);
    assert.deepEqual(await page.evaluate(() => window.vibrations), [], `${replay}: nothing is felt`);
  }
  assert.deepEqual(problems, []);
  await context.close();
});
