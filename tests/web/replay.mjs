// A level's recorded replay, as the runner plays it with --replay: lines of
// `FRAME press x z`, `FRAME drag x z` and `FRAME release x z` with floor
// points in world units; `#` starts a comment, and other kinds of line (a
// screenshot) are not input and are left out. Returned as the frames that
// carry input, in order, each with its events in file order.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { root, status } from "./support.mjs";

const kKinds = new Set(["press", "drag", "release"]);

export function readReplay(path) {
  const frames = [];
  readFileSync(path, "utf8")
    .split("\n")
    .forEach((raw, index) => {
      const line = raw.replace(/#.*/, "").trim();
      if (line === "") {
        return;
      }
      const [frameText, kind, xText, zText] = line.split(/\s+/);
      if (!kKinds.has(kind)) {
        return;
      }
      const frame = Number(frameText);
      const x = Number(xText);
      const z = Number(zText);
      if (![frame, x, z].every(Number.isFinite) || (frames.length && frame < frames.at(-1).frame)) {
        throw new Error(`${path}: line ${index + 1}: bad event "${raw}"`);
      }
      if (frames.at(-1)?.frame !== frame) {
        frames.push({ frame, events: [] });
      }
      frames.at(-1).events.push({ kind, x, z });
    });
  return frames;
}

// A level's recorded replay in tests/levels: level_NN_win.txt or level_NN_lose.txt.
export function replayOf(level, outcome) {
  const path = join(root, "tests", "levels", `level_${String(level).padStart(2, "0")}_${outcome}.txt`);
  assert.ok(existsSync(path), `no replay ${path}`);
  return readReplay(path);
}

// One finger on the touch screen, through the browser's own input.
export async function finger(touch, type, point) {
  await touch.send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ ...point, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

// Plays a replay with real touches at its own frames: the page holds the
// game on the frame before each frame with input, the touches go in through
// the browser, and the next step takes them, as the runner feeds them.
export async function playReplay(page, touch, frames) {
  for (const { frame, events } of frames) {
    await page.evaluate((last) => Module.holdAt(last), frame - 1);
    await page.waitForFunction(
      (last) => Number(document.getElementById("status").dataset.now) >= last,
      frame - 1,
      { timeout: 30000, polling: "raf" },
    );
    assert.equal((await status(page)).now, frame - 1, "the game ran past its hold");
    for (const { kind, x, z } of events) {
      const point = await page.evaluate(([x, z]) => Module.floorToPage(x, z), [x, z]);
      assert.ok(point, "the page has no main camera to aim through");
      const type = { press: "touchStart", drag: "touchMove", release: "touchEnd" }[kind];
      await finger(touch, type, point);
    }
  }
  await page.evaluate(() => Module.holdAt(-1));
}
