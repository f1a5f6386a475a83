// @vitest-environment node
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { describe, expect, it } from "vitest";

// The back-end matches sign-in descriptors against ones that face-api.js 0.22 made at
// registration; its match threshold is 0.6. The page's library must give the same frames
// descriptors within 0.05 of the old ones, or registered faces would drift towards that line.
const MAX_DISTANCE = 0.05;
// Different people stay far apart, so a close pair means the same face, not a lax comparison.
const MIN_DISTANCE_OF_OTHERS = 0.3;

interface DescribedFace {
  frame: string;
  score?: number;
  box?: { x: number; y: number; width: number; height: number };
  descriptor?: number[];
}

const script = fileURLToPath(new URL("./describeDemoFaces.mjs", import.meta.url));
async function describeWith(library: "today" | "page"): Promise<{ backend: string; faces: DescribedFace[] }> {
  const { stdout } = await promisify(execFile)(process.execPath, [script, library], { maxBuffer: 16 * 1024 * 1024 });
  return JSON.parse(stdout) as { backend: string; faces: DescribedFace[] };
}

const distance = (a: number[], b: number[]) => Math.sqrt(a.reduce((sum, value, index) => sum + (value - b[index]) ** 2, 0));

describe("descriptors of the page's face library against face-api.js 0.22, on the demo photos' faces", () => {
  it("finds the same face in every frame, within 0.05 of the old descriptor and far from everyone else's", { timeout: 240_000 }, async () => {
    const [today, page] = await Promise.all([describeWith("today"), describeWith("page")]);
    expect(page.backend).toBe("wasm");
    expect(page.faces.map((face) => face.frame)).toEqual(today.faces.map((face) => face.frame));
    expect(today.faces.length).toBeGreaterThanOrEqual(3);
    const rows = today.faces.map((old, index) => {
      const now = page.faces[index];
      if (!old.descriptor || !now.descriptor || !old.box || !now.box) return { frame: old.frame, found: [!!old.descriptor, !!now.descriptor] };
      const others = today.faces.filter((_, other) => other !== index).map((face) => distance(face.descriptor ?? [], now.descriptor ?? []));
      return {
        frame: old.frame,
        found: [true, true],
        boxShift: Math.max(Math.abs(old.box.x - now.box.x), Math.abs(old.box.y - now.box.y), Math.abs(old.box.width - now.box.width)),
        distance: distance(old.descriptor, now.descriptor),
        nearestOther: Math.min(...others),
      };
    });
    console.info(rows.map((row) => JSON.stringify(row)).join("\n"));
    for (const row of rows) {
      expect(row.found, `${row.frame}: a face by both libraries`).toEqual([true, true]);
      expect(row.boxShift, `${row.frame}: the same face box`).toBeLessThan(2);
      expect(row.distance, `${row.frame}: distance to the old descriptor`).toBeLessThanOrEqual(MAX_DISTANCE);
      expect(row.nearestOther, `${row.frame}: distance to the other faces' old descriptors`).toBeGreaterThan(MIN_DISTANCE_OF_OTHERS);
    }
  });

  it("the page's WASM binary comes from the backend version the library bundles", async () => {
    const { version } = (await import("@vladmandic/face-api/dist/tfjs.version.js")) as { version: Record<string, string> };
    const backendPackage = JSON.parse(
      readFileSync(new URL("../../../../node_modules/@tensorflow/tfjs-backend-wasm/package.json", import.meta.url), "utf8"),
    ) as {
      version: string;
    };
    expect(backendPackage.version).toBe(version["tfjs-backend-wasm"]);
  });
});
