// Print jobs as the printer would print them: ZPL rendered back to pixels with zpl-renderer-js
// (8 dots a millimetre), then read as the browser tests read label images.
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { inkExtent, readLabelImage } from "../../web/e2e/harness/labelImage.mjs";
import { until } from "./webdriver.mjs";

const run = promisify(execFile);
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

/** Waits until the web view has printed a document; the documents, oldest first. */
export function webViewPrints(stack) {
  return until(() => stack.webViewPrints().length > 0 && stack.webViewPrints(), { message: "the web view's printed document" });
}

// Resolution the printed PDF is rendered at: the tag's QR code, a 115 pixel image some 16 mm high,
// gets 1.6 pixels a source pixel (at 200 the uneven steps bend its modules past reading).
const PDF_DPI = 300;
const dotsOf = (mm) => String(Math.round((mm / 25.4) * PDF_DPI));

/** The text of object `id` of a PDF whose objects are written out plainly, as cairo writes fonts. */
const pdfObject = (pdf, id) => new RegExp(`(?<![0-9])${id} 0 obj(.*?)endobj`, "s").exec(pdf)?.[1] ?? "";

/**
 * The fonts a PDF uses, as `pdffonts` lists them: each one's name without its subset tag
 * ("ABCDEF+"), its type and whether the file carries it. Cairo writes a variable face's instances
 * as Type 3 fonts, which `pdffonts` lists without a name ("[none]"): those are named by the
 * FontName of their descriptor (for example "Inter_600wght").
 */
async function pdfFonts(file) {
  const { stdout } = await run("pdffonts", [file]);
  const pdf = readFileSync(file, "latin1");
  // A header line and a line of dashes, then one line a font: its name, type (which may hold
  // blanks) and encoding, the emb, sub and uni columns, and its object's number and generation.
  return stdout
    .split("\n")
    .slice(2)
    .map((line) => line.trim().split(/\s+/))
    .filter((fields) => fields.length >= 8)
    .map((fields) => {
      const [listed, type, embedded, id] = [fields[0], fields.slice(1, -6).join(" "), fields.at(-5), fields.at(-2)];
      const descriptor = /\/FontDescriptor (\d+) 0 R/.exec(pdfObject(pdf, id))?.[1];
      const described = descriptor ? /\/FontName \/(\S+)/.exec(pdfObject(pdf, descriptor))?.[1] : undefined;
      const name = listed === "[none]" && described ? described : listed;
      return { name: name.replace(/^[A-Z]{6}\+/, ""), type, embedded: embedded === "yes" };
    });
}

/**
 * Renders the top `heightMm` of a printed PDF's first page as paper shows it, keeps the PDF and the
 * picture under `keepAs` (.pdf and .png) and reads the picture: the document's pages, fonts and QR code.
 */
export async function readPrintedPdf({ file }, keep, keepAs, { heightMm = 90 } = {}) {
  const { stdout: info } = await run("pdfinfo", [file]);
  const pages = Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]);
  const fonts = await pdfFonts(file);
  const work = mkdtempSync(path.join(tmpdir(), "quorvel-pdf-"));
  try {
    const out = path.join(work, "page");
    const top = ["-x", "0", "-y", "0", "-W", dotsOf(210), "-H", dotsOf(heightMm)];
    await run("pdftoppm", ["-png", "-r", String(PDF_DPI), "-f", "1", "-l", "1", ...top, "-singlefile", file, out]);
    const png = readFileSync(`${out}.png`);
    keep(`${keepAs}.pdf`, readFileSync(file));
    keep(`${keepAs}.png`, png);
    return { pages, fonts, ...readLabelImage(png.toString("base64")) };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
