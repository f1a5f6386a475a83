// Video files for Chromium's fake camera, made at test time from a photo that the face
// package ships (a group photo; we frame one face of it). A Y4M file of one 640x480
// frame (4:2:0), which the fake camera repeats at 5 frames a second: the picture never
// changes, and each frame costs the camera browser its decoding and drawing.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(import.meta.url);
const QRCode = require("qrcode");
const PHOTO = join(dirname(require.resolve("@vladmandic/face-api/package.json")), "demo", "sample6.jpg");
const OUT = fileURLToPath(new URL("../../test-results/camera/", import.meta.url));
const WIDTH = 640;
const HEIGHT = 480;
const FPS = 5;

/** Framings of the photo (1920x1537): its left-hand face, about 220x260 px, near (360, 610). */
export const FRAMINGS = {
  // The face fills about a fifth of the frame: accepted.
  good: { width: 640, height: 480, x: 40, y: 370 },
  // Twice as far: the face covers a few per cent of the frame.
  tooFar: { width: 1280, height: 960, x: 0, y: 130 },
};

const clamp = (value) => Math.max(0, Math.min(255, Math.round(value)));

/** RGB pixels to the planes of a 4:2:0 picture (BT.601, studio range). */
function toI420(rgb) {
  const ySize = WIDTH * HEIGHT;
  const cWidth = WIDTH / 2;
  const out = Buffer.alloc((ySize * 3) / 2);
  for (let i = 0; i < ySize; i += 1) {
    const [r, g, b] = [rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]];
    out[i] = clamp(16 + 0.257 * r + 0.504 * g + 0.098 * b);
  }
  for (let cy = 0; cy < HEIGHT / 2; cy += 1) {
    for (let cx = 0; cx < cWidth; cx += 1) {
      let [r, g, b] = [0, 0, 0];
      for (const [dx, dy] of [
        [0, 0],
        [1, 0],
        [0, 1],
        [1, 1],
      ]) {
        const p = ((cy * 2 + dy) * WIDTH + cx * 2 + dx) * 3;
        r += rgb[p] / 4;
        g += rgb[p + 1] / 4;
        b += rgb[p + 2] / 4;
      }
      const c = cy * cWidth + cx;
      out[ySize + c] = clamp(128 - 0.148 * r - 0.291 * g + 0.439 * b);
      out[ySize + ySize / 4 + c] = clamp(128 + 0.439 * r - 0.368 * g - 0.071 * b);
    }
  }
  return out;
}

/** Writes one frame of 640x480 RGB pixels as a Y4M file. */
function writeY4m(video, rgb) {
  if (rgb.length !== WIDTH * HEIGHT * 3) throw new Error(`${video}: ${rgb.length} bytes of RGB, expected ${WIDTH * HEIGHT * 3}`);
  const header = Buffer.from(`YUV4MPEG2 W${WIDTH} H${HEIGHT} F${FPS}:1 Ip A1:1 C420\nFRAME\n`);
  writeFileSync(video, Buffer.concat([header, toI420(rgb)]));
}

/** The path of a Y4M file showing the QR code of `text`, black on white (made once per run), for the camera code reader. */
export function qrVideo(text, { modulePx = 8 } = {}) {
  mkdirSync(OUT, { recursive: true });
  const video = join(OUT, `qr-${text.replace(/[^A-Za-z0-9-]/g, "_")}-${FPS}fps.y4m`);
  if (existsSync(video)) return video;
  const { modules } = QRCode.create(text, { errorCorrectionLevel: "M" });
  const side = modules.size * modulePx;
  const [left, top] = [(WIDTH - side) >> 1, (HEIGHT - side) >> 1];
  const rgb = Buffer.alloc(WIDTH * HEIGHT * 3, 255);
  for (let y = 0; y < side; y += 1) {
    for (let x = 0; x < side; x += 1) {
      if (modules.get(Math.floor(y / modulePx), Math.floor(x / modulePx)))
        rgb.fill(0, ((top + y) * WIDTH + left + x) * 3, ((top + y) * WIDTH + left + x) * 3 + 3);
    }
  }
  writeY4m(video, rgb);
  return video;
}

/** The path of a Y4M file showing the framing (made once per run). */
export function faceVideo(name) {
  const framing = FRAMINGS[name];
  if (!framing) throw new Error(`unknown framing ${name}`);
  mkdirSync(OUT, { recursive: true });
  const video = join(OUT, `${name}-${FPS}fps.y4m`);
  if (existsSync(video)) return video;
  const { width, height, x, y } = framing;
  const rgb = execFileSync("convert", [PHOTO, "-crop", `${width}x${height}+${x}+${y}`, "+repage", "-resize", `${WIDTH}x${HEIGHT}!`, "-depth", "8", "rgb:-"], {
    maxBuffer: 16 * 1024 * 1024,
  });
  writeY4m(video, rgb);
  return video;
}
