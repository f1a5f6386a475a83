// The face library (@vladmandic/face-api, with the TensorFlow.js it bundles) is loaded only
// here, on demand, by the face screens.
import wasmSimdBinary from "@tensorflow/tfjs-backend-wasm/dist/tfjs-backend-wasm-simd.wasm?url";
import { faceBackendFor, readGlRenderer, type FaceBackend } from "./faceBackend";
import { installSmallSliceJoin, type KernelRegistry } from "./wasmConcat";

export const FACE_MODELS_URL = "/models";

export type FaceApi = typeof import("@vladmandic/face-api");

/** The members of the bundled TensorFlow.js that start a backend (its type list leaves them out). */
interface TfBackends {
  setBackend(name: string): Promise<boolean>;
  ready(): Promise<void>;
  setWasmPaths(paths: Record<string, string>): void;
  env(): { set(flag: string, value: boolean): void };
}

// A backend starts once per page: the WASM backend refuses a second set-up.
let backendStarted: Promise<void> | undefined;
// The models load once per page and stay: a model loaded again leaves its old weights' tensors
// behind, some 7 MB for each face screen opened.
let modelsLoaded: Promise<FaceApi> | undefined;

/**
 * A canvas whose 2D context takes no options. The library asks for contexts that are read back
 * often, which the engine keeps on the CPU and scales differently from the default ones that
 * face-api.js 0.22 used; in WebKitGTK that moved a face's descriptor by 0.09 from the one
 * registered with the old library. With default contexts it stays within a thousandth.
 */
function plainCanvas(): HTMLCanvasElement {
  const canvas = document.createElement("canvas");
  const getContext = canvas.getContext.bind(canvas) as (kind: string) => RenderingContext | null;
  canvas.getContext = ((kind: string) => getContext(kind)) as HTMLCanvasElement["getContext"];
  return canvas;
}

/** The library draws on canvases as face-api.js 0.22 did (see `plainCanvas`). */
export function drawOnPlainCanvases(faceapi: FaceApi): void {
  faceapi.env.monkeyPatch({ createCanvasElement: plainCanvas });
}

async function startBackend(faceapi: FaceApi, backend: FaceBackend): Promise<void> {
  drawOnPlainCanvases(faceapi);
  const tf = faceapi.tf as unknown as TfBackends;
  if (backend === "wasm") {
    // The page serves only the SIMD binary, from the backend package of the bundled version; the
    // backend wants a path for each of its three. Threads would need a cross-origin isolated page,
    // which the kiosk's is not, so the threaded one is never asked for; an engine without SIMD
    // would ask for the plain one, fail to start it and so fall back to the CPU backend below.
    tf.env().set("WASM_HAS_MULTITHREAD_SUPPORT", false);
    tf.setWasmPaths({
      "tfjs-backend-wasm-simd.wasm": wasmSimdBinary,
      "tfjs-backend-wasm.wasm": wasmSimdBinary,
      "tfjs-backend-wasm-threaded-simd.wasm": wasmSimdBinary,
    });
    installSmallSliceJoin(faceapi.tf as unknown as KernelRegistry);
  }
  // A backend that cannot start (no WebAssembly SIMD, a lost GL context) leaves the CPU one.
  if (!(await tf.setBackend(backend))) await tf.setBackend("cpu");
  await tf.ready();
}

/** A model's weight list and files, as its manifest in "/models" names them. */
interface ModelWeights {
  specs: object[];
  files: ArrayBuffer[];
}

// The nets' own model names, in the order of `netsOf`.
const MODEL_NAMES = ["tiny_face_detector_model", "face_landmark_68_model", "face_recognition_model"];
const netsOf = (faceapi: FaceApi) => [faceapi.nets.tinyFaceDetector, faceapi.nets.faceLandmark68Net, faceapi.nets.faceRecognitionNet];

async function fetchAsset(path: string): Promise<Response> {
  const response = await fetch(`${FACE_MODELS_URL}/${path}`);
  if (!response.ok) throw new Error(`${FACE_MODELS_URL}/${path}: ${response.status}`);
  return response;
}

async function fetchWeights(model: string): Promise<ModelWeights> {
  const groups = (await (await fetchAsset(`${model}-weights_manifest.json`)).json()) as { paths: string[]; weights: object[] }[];
  const files = await Promise.all(groups.flatMap((group) => group.paths).map(async (path) => (await fetchAsset(path)).arrayBuffer()));
  return { specs: groups.flatMap((group) => group.weights), files };
}

async function startedLibrary(): Promise<FaceApi> {
  const library = import("@vladmandic/face-api");
  if (!backendStarted) {
    const backend = faceBackendFor(readGlRenderer()); // probed while the library's file comes in
    backendStarted = library
      .then((faceapi) => startBackend(faceapi, backend))
      .catch((error: unknown) => {
        backendStarted = undefined; // the next face screen tries again
        throw error;
      });
  }
  await backendStarted;
  return library;
}

async function loadModels(): Promise<FaceApi> {
  // The model files (7 MB, most of the wait) come in while the library and its backend start;
  // their tensors are made once the backend runs. After a failure, the next attempt makes only
  // the models still missing.
  const [faceapi, weights] = await Promise.all([startedLibrary(), Promise.all(MODEL_NAMES.map(fetchWeights))]);
  const { io } = faceapi.tf as unknown as { io: { decodeWeights(files: ArrayBuffer[], specs: object[]): never } };
  netsOf(faceapi).forEach((net, index) => {
    if (!net.isLoaded) net.loadFromWeightMap(io.decodeWeights(weights[index].files, weights[index].specs));
  });
  return faceapi;
}

/** The face library with its three models, from the page's own assets; loaded on the first call. */
export function loadFaceModels(): Promise<FaceApi> {
  modelsLoaded ??= loadModels().catch((error: unknown) => {
    modelsLoaded = undefined; // the next face screen tries again
    throw error;
  });
  return modelsLoaded;
}

export interface DetectedFace {
  box: { width: number; height: number };
  score: number;
  descriptor: number[];
}

/** The best single face of a still picture with its landmarks and descriptor; nothing without a face. */
export async function detectInFrame(faceapi: FaceApi, frame: HTMLCanvasElement): Promise<DetectedFace | undefined> {
  const result = await faceapi.detectSingleFace(frame, new faceapi.TinyFaceDetectorOptions()).withFaceLandmarks().withFaceDescriptor().run();
  if (!result) return undefined;
  const { box, score } = result.detection;
  return { box: { width: box.width, height: box.height }, score, descriptor: Array.from(result.descriptor) };
}

/** The best single face of the video's current picture; nothing without a face. */
export async function detectBestFace(faceapi: FaceApi, video: HTMLVideoElement): Promise<DetectedFace | undefined> {
  // The detection runs on a still copy of the frame: the video may lose its size while the
  // library still reads it (the camera view closing), and the library's own task chain drops
  // such failures unhandled.
  const frame = document.createElement("canvas");
  frame.width = video.videoWidth;
  frame.height = video.videoHeight;
  const context = frame.getContext("2d");
  if (!context || frame.width === 0 || frame.height === 0) return undefined;
  context.drawImage(video, 0, 0, frame.width, frame.height);
  return detectInFrame(faceapi, frame);
}
