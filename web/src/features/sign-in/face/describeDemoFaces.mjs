// Prints, as JSON, the best face of each demo frame as one face library finds it: its score, box
// and 128-number descriptor. `node describeDemoFaces.mjs today` runs face-api.js 0.22 (the library
// the registered faces were made with, on its TensorFlow.js 1.x CPU backend); `... page` runs
// @vladmandic/face-api on the WASM backend with the SIMD binary the page serves. Each library
// runs in a process of its own: both versions of TensorFlow.js keep their engine in the same
// global, so they cannot share one.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(import.meta.url);
const WEB = fileURLToPath(new URL("../../../../", import.meta.url));
const MODELS = join(WEB, "public", "models");
const DEMO = join(dirname(require.resolve("@vladmandic/face-api/package.json")), "demo");

/** 640x480 frames cut from the demo photos, each around one face that fills about a fifth of it. */
export const DEMO_FRAMES = [
  { photo: "sample1.jpg", x: 622, y: 330 },
  { photo: "sample4.jpg", x: 746, y: 95 },
  { photo: "sample4.jpg", x: 442, y: 0 },
  { photo: "sample5.jpg", x: 535, y: 5 },
  { photo: "sample5.jpg", x: 369, y: 336 },
  { photo: "sample5.jpg", x: 875, y: 111 },
  // the face the browser tests' camera shows
  { photo: "sample6.jpg", x: 40, y: 370 },
];
const [WIDTH, HEIGHT] = [640, 480];

async function libraryOf(name) {
  if (name === "today") return require("face-api.js");
  if (name !== "page") throw new Error(`unknown library ${name}: today or page`);
  const faceapi = require("@vladmandic/face-api/dist/face-api.node-wasm.js");
  faceapi.tf.setWasmPaths(`${join(WEB, "node_modules", "@tensorflow", "tfjs-backend-wasm", "dist")}/`);
  if (!(await faceapi.tf.setBackend("wasm"))) throw new Error("the WASM backend did not start");
  return faceapi;
}

/** The page's model files, read as the library reads them from "/models". */
function loadModels(faceapi) {
  const nets = [
    [faceapi.nets.tinyFaceDetector, "tiny_face_detector_model"],
    [faceapi.nets.faceLandmark68Net, "face_landmark_68_model"],
    [faceapi.nets.faceRecognitionNet, "face_recognition_model"],
  ];
  for (const [net, name] of nets) {
    const [group] = JSON.parse(readFileSync(join(MODELS, `${name}-weights_manifest.json`), "utf8"));
    const bytes = Buffer.concat(group.paths.map((path) => readFileSync(join(MODELS, path))));
    const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
    net.loadFromWeightMap(faceapi.tf.io.decodeWeights(buffer, group.weights));
  }
}

const name = process.argv[2];
const faceapi = await libraryOf(name);
loadModels(faceapi);
const faces = [];
for (const { photo, x, y } of DEMO_FRAMES) {
  const rgb = execFileSync("convert", [join(DEMO, photo), "-crop", `${WIDTH}x${HEIGHT}+${x}+${y}`, "+repage", "-depth", "8", "rgb:-"], {
    maxBuffer: 16 * 1024 * 1024,
  });
  const frame = faceapi.tf.tensor3d(new Int32Array(rgb), [HEIGHT, WIDTH, 3], "int32");
  const found = await faceapi.detectSingleFace(frame, new faceapi.TinyFaceDetectorOptions()).withFaceLandmarks().withFaceDescriptor();
  frame.dispose();
  const { box, score } = found?.detection ?? {};
  faces.push({
    frame: `${photo}+${x}+${y}`,
    score,
    box: box && { x: box.x, y: box.y, width: box.width, height: box.height },
    descriptor: found && Array.from(found.descriptor),
  });
}
process.stdout.write(`${JSON.stringify({ library: name, backend: faceapi.tf.getBackend(), faces })}\n`);
