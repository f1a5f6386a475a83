// Print jobs as the printer would print them: ZPL rendered back to pixels with zpl-renderer-js
// (8 dots a millimetre), then read as the browser tests read label images.
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { inkExtent, readLabelImage } from "../../web/e2e/harness/labelImage.mjs";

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
