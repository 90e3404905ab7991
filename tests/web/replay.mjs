// A level's recorded replay, as the runner plays it with --replay: lines of
// `FRAME press x z`, `FRAME drag x z` and `FRAME release x z` with floor
// points in world units; `#` starts a comment, and other kinds of line (a
// screenshot) are not input and are left out. Returned as the frames that
// carry input, in order, each with its events in file order.
import { readFileSync } from "node:fs";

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
