// Reads a label image the page handed to `print_zpl`: its size and the QR code it carries.
import zxing from "@zxing/library";
import pngjs from "pngjs";

const { BarcodeFormat, BinaryBitmap, DecodeHintType, HybridBinarizer, QRCodeReader, RGBLuminanceSource } = zxing;
const { PNG } = pngjs;

/** A base64 PNG as the printer sees it: grey levels laid over white paper (a transparent pixel is paper). */
function paperImage(base64Image) {
  const png = PNG.sync.read(Buffer.from(base64Image, "base64"));
  const luminance = new Uint8ClampedArray(png.width * png.height);
  for (let i = 0; i < luminance.length; i += 1) {
    const [r, g, b, a] = png.data.subarray(i * 4, i * 4 + 4);
    luminance[i] = Math.round(((0.299 * r + 0.587 * g + 0.114 * b) * a) / 255 + (255 - a));
  }
  return { width: png.width, height: png.height, luminance };
}

/** The leftmost and rightmost dark columns within rows top to bottom (null when the band is blank). */
export function inkExtent(base64Image, top, bottom) {
  const { width, luminance } = paperImage(base64Image);
  let left = Infinity;
  let right = -Infinity;
  for (let y = top; y < bottom; y += 1) {
    for (let x = 0; x < width; x += 1) {
      if (luminance[y * width + x] >= 128) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
    }
  }
  return left === Infinity ? null : { left, right };
}

/**
 * The topmost and bottommost rows with dark pixels within rows top to bottom, across the whole
 * width or columns `across.left` to `across.right` (null when the band is blank).
 * @param {string} base64Image @param {number} top @param {number} bottom @param {{ left: number, right: number }} [across]
 */
export function inkRows(base64Image, top, bottom, across) {
  const { width, luminance } = paperImage(base64Image);
  const [left, right] = across ? [Math.max(0, Math.round(across.left)), Math.min(width, Math.round(across.right))] : [0, width];
  let first = null;
  let last = null;
  for (let y = top; y < bottom; y += 1) {
    for (let x = left; x < right; x += 1) {
      if (luminance[y * width + x] >= 128) continue;
      first ??= y;
      last = y;
      break;
    }
  }
  return first === null ? null : { top: first, bottom: last };
}

/** Size of a base64 PNG and the text of its QR code (null when none can be read). */
export function readLabelImage(base64Image) {
  const { width, height, luminance } = paperImage(base64Image);
  const bitmap = new BinaryBitmap(new HybridBinarizer(new RGBLuminanceSource(luminance, width, height)));
  /** @type {Map<import("@zxing/library").DecodeHintType, unknown>} */
  const hints = new Map();
  hints.set(DecodeHintType.TRY_HARDER, true);
  hints.set(DecodeHintType.POSSIBLE_FORMATS, [BarcodeFormat.QR_CODE]);
  let text = null;
  try {
    text = new QRCodeReader().decode(bitmap, hints).getText();
  } catch {
    text = null;
  }
  return { width, height, text };
}

/** The text of the QR code in a data-URL PNG drawn without a quiet zone (white paper is laid around it first). */
export function readQrDataUrl(dataUrl, margin = 16) {
  const source = PNG.sync.read(Buffer.from(dataUrl.replace(/^data:image\/png;base64,/, ""), "base64"));
  const padded = new PNG({ width: source.width + 2 * margin, height: source.height + 2 * margin });
  padded.data.fill(255);
  PNG.bitblt(source, padded, 0, 0, source.width, source.height, margin, margin);
  return readLabelImage(PNG.sync.write(padded).toString("base64")).text;
}
