// Times zpl-image's conversion of the same label pixels (raw RGBA) to a ZPL graphic, for comparison
// with the kiosk's own converter. Usage: node bench-zpl-image.mjs RGBA_FILE WIDTH [RUNS]
import fs from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { rgbaToACS, rgbaToZ64 } = require("zpl-image");

const rgba = new Uint8Array(fs.readFileSync(process.argv[2]));
const width = Number(process.argv[3]);
const runs = Number(process.argv[4] ?? 200);

function median(convert) {
  for (let i = 0; i < 20; i++) convert();  // warm-up
  const times = [];
  for (let i = 0; i < runs; i++) {
    const start = process.hrtime.bigint();
    convert();
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

const options = { black: 50, notrim: true };
console.log(`zpl-image rgbaToACS median: ${median(() => rgbaToACS(rgba, width, options)).toFixed(3)} ms`);
console.log(`zpl-image rgbaToZ64 median: ${median(() => rgbaToZ64(rgba, width, options)).toFixed(3)} ms`);
