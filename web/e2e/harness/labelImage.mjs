// Reads a label image the page handed to `print_zpl`: its size and the QR code it carries.
import zxing from "@zxing/library";
import pngjs from "pngjs";

const { BarcodeFormat, BinaryBitmap, DecodeHintType, HybridBinarizer, QRCodeReader, RGBLuminanceSource } = zxing;
const { PNG } = pngjs;

/** Size of a base64 PNG and the text of its QR code (null when none can be read). */
export function readLabelImage(base64Image) {
  const png = PNG.sync.read(Buffer.from(base64Image, "base64"));
  const luminance = new Uint8ClampedArray(png.width * png.height);
  for (let i = 0; i < luminance.length; i += 1) {
    const [r, g, b, a] = png.data.subarray(i * 4, i * 4 + 4);
    // Transparent pixels print as paper.
    luminance[i] = a === 0 ? 255 : Math.round(0.299 * r + 0.587 * g + 0.114 * b);
  }
  const bitmap = new BinaryBitmap(new HybridBinarizer(new RGBLuminanceSource(luminance, png.width, png.height)));
  /** @type {Map<any, any>} */
  const hints = new Map();
  hints.set(DecodeHintType.TRY_HARDER, true);
  hints.set(DecodeHintType.POSSIBLE_FORMATS, [BarcodeFormat.QR_CODE]);
  let text = null;
  try {
    text = new QRCodeReader().decode(bitmap, hints).getText();
  } catch {
    text = null;
  }
  return { width: png.width, height: png.height, text };
}
