// One run of the face bench in the kiosk's window: the library named by `faceBench` in the kiosk's
// configuration file loads the three models from "/models" and then answers the same 640x480
// frame of a demo photo's face again and again (tiny detector, 68 landmarks, descriptor), as the
// camera view does. One console line carries the figures; the bench script reads it.
//   today:      face-api.js 0.22 on the backend it picks itself (WebGL where there is one)
//   today-cpu:  face-api.js 0.22 on its CPU backend, for comparison
//   page:       the page's face library as it ships, backend chosen by its rule
//   page-webgl: the page's face library (its canvases too) forced onto WebGL, for comparison
import photoUrl from "@vladmandic/face-api/demo/sample6.jpg?url";
import { invokeCommand } from "../../src/app/native";
import { readGlRenderer } from "../../src/features/sign-in/face/faceBackend";
import { detectInFrame, drawOnPlainCanvases, FACE_MODELS_URL, loadFaceModels } from "../../src/features/sign-in/face/faceModels";

const ANSWERS = 8;
// The face the browser tests' camera shows: its 640x480 cut of the photo.
const FRAMING = { x: 40, y: 370, width: 640, height: 480 };

type Answer = () => Promise<{ score: number; descriptor: number[] } | undefined>;

const report = (kind: string, value: unknown) => console.info(`quorvel-face-bench ${kind} ${JSON.stringify(value)}`);

async function demoFrame(): Promise<HTMLCanvasElement> {
  const photo = new Image();
  photo.src = photoUrl;
  await photo.decode();
  const frame = document.createElement("canvas");
  frame.width = FRAMING.width;
  frame.height = FRAMING.height;
  frame.getContext("2d")?.drawImage(photo, FRAMING.x, FRAMING.y, FRAMING.width, FRAMING.height, 0, 0, FRAMING.width, FRAMING.height);
  return frame;
}

/** Loads the subject's library and models; gives its backend and one answer on the frame. */
async function start(subject: string, frame: HTMLCanvasElement): Promise<{ backend: string; answer: Answer }> {
  if (subject === "today" || subject === "today-cpu") {
    const faceapi = await import("face-api.js");
    if (subject === "today-cpu") await faceapi.tf.setBackend("cpu");
    await faceapi.nets.tinyFaceDetector.loadFromUri(FACE_MODELS_URL);
    await faceapi.nets.faceLandmark68Net.loadFromUri(FACE_MODELS_URL);
    await faceapi.nets.faceRecognitionNet.loadFromUri(FACE_MODELS_URL);
    const answer: Answer = async () => {
      const found = await faceapi.detectSingleFace(frame, new faceapi.TinyFaceDetectorOptions()).withFaceLandmarks().withFaceDescriptor();
      return found && { score: found.detection.score, descriptor: Array.from(found.descriptor) };
    };
    return { backend: faceapi.tf.getBackend(), answer };
  }
  if (subject === "page-webgl") {
    const faceapi = await import("@vladmandic/face-api");
    drawOnPlainCanvases(faceapi);
    const tf = faceapi.tf as unknown as { setBackend(name: string): Promise<boolean>; getBackend(): string };
    if (!(await tf.setBackend("webgl"))) throw new Error("no WebGL backend");
    await faceapi.nets.tinyFaceDetector.loadFromUri(FACE_MODELS_URL);
    await faceapi.nets.faceLandmark68Net.loadFromUri(FACE_MODELS_URL);
    await faceapi.nets.faceRecognitionNet.loadFromUri(FACE_MODELS_URL);
    return { backend: tf.getBackend(), answer: () => detectInFrame(faceapi, frame) };
  }
  if (subject !== "page") throw new Error(`unknown subject ${subject}`);
  const faceapi = await loadFaceModels();
  return { backend: (faceapi.tf as unknown as { getBackend(): string }).getBackend(), answer: () => detectInFrame(faceapi, frame) };
}

async function run() {
  const config = await invokeCommand<{ faceBench?: string } | undefined>("read_totem_config");
  const subject = config?.faceBench ?? "page";
  const frame = await demoFrame();
  const started = performance.now();
  const { backend, answer } = await start(subject, frame);
  const modelsLoadedMs = performance.now() - started;
  const answersMs: number[] = [];
  let last: Awaited<ReturnType<Answer>>;
  for (let i = 0; i < ANSWERS; i += 1) {
    const before = performance.now();
    last = await answer();
    answersMs.push(performance.now() - before);
  }
  report("result", {
    subject,
    backend,
    renderer: readGlRenderer() ?? null,
    modelsLoadedMs,
    answersMs,
    score: last?.score ?? null,
    descriptor: last?.descriptor ?? null,
  });
}

run().catch((error: unknown) => report("error", error instanceof Error ? `${error.message}\n${error.stack ?? ""}` : String(error)));
