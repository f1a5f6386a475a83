// Renders ZPL programs to PNG images at 8 dots a millimetre, one image pixel a printer dot.
// Usage: node render.mjs JOBS.json, where JOBS.json is [{"zpl": FILE, "png": FILE, "width": DOTS, "height": DOTS}].
import { ready } from "zpl-renderer-js";
import fs from "node:fs";

const jobs = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const { api } = await ready;
for (const job of jobs) {
  const zpl = fs.readFileSync(job.zpl, "utf8");
  const png = await api.zplToBase64Async(zpl, job.width / 8, job.height / 8, 8);
  fs.writeFileSync(job.png, Buffer.from(png, "base64"));
}
