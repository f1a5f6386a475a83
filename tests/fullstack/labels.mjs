// Print jobs as the printer would print them: ZPL rendered back to pixels with zpl-renderer-js
// (8 dots a millimetre), then read as the browser tests read label images.
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { inkExtent, readLabelImage } from "../../web/e2e/harness/labelImage.mjs";
import { until } from "./webdriver.mjs";

const fromRenderer = createRequire(fileURLToPath(new URL("../print/renderer/package.json", import.meta.url)));
let api;

/** The PNG (base64) a ZPL program prints on a label of this many dots. */
export async function renderZpl(zpl, width, height) {
  const renderer = await import(fromRenderer.resolve("zpl-renderer-js"));
  api ??= (renderer.ready ?? renderer.default.ready).then((r) => r.api);
  return (await api).zplToBase64Async(zpl, width / 8, height / 8, 8);
}

/** Size, QR code text and whether each band of rows carries ink. */
export function readLabel(png, bands = []) {
  return { ...readLabelImage(png), inked: bands.map(([top, bottom]) => inkExtent(png, top, bottom) !== null) };
}

/** Waits until the share holds its jobs whole; the jobs, oldest first. */
export function printedJobs(stack) {
  // The stand-in copy creates the job's file before it writes it: a job is there once it is whole.
  const whole = (job) => job.bytes.toString("latin1").trimEnd().endsWith("^XZ");
  return until(
    () => {
      const now = stack.jobs();
      return now.length > 0 && now.every(whole) && now;
    },
    { message: "the print job in the share" },
  );
}

/**
 * Waits for the one job the share receives, renders it as a 560 by 280 dot label, keeps the picture
 * under `keepAs` and reads it: its QR code, and whether the text bands left of and under the code
 * carry ink.
 */
export async function readPrintedJob(stack, keep, keepAs) {
  const jobs = await printedJobs(stack);
  const zpl = jobs[0].bytes.toString("latin1");
  const png = await renderZpl(zpl, 560, 280);
  keep(keepAs, Buffer.from(png, "base64"));
  return { jobs: jobs.length, zpl, ...readLabel(png, [[20, 140], [150, 260]]) };
}
