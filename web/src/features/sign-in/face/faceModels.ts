// face-api.js and TensorFlow.js are loaded only here, on demand, by the face screens.

export const FACE_MODELS_URL = "/models";

export type FaceApi = typeof import("face-api.js");

/** The three models, loaded one after the other from the page's own assets. */
export async function loadFaceModels(): Promise<FaceApi> {
  const faceapi = await import("face-api.js");
  await faceapi.nets.tinyFaceDetector.loadFromUri(FACE_MODELS_URL);
  await faceapi.nets.faceLandmark68Net.loadFromUri(FACE_MODELS_URL);
  await faceapi.nets.faceRecognitionNet.loadFromUri(FACE_MODELS_URL);
  return faceapi;
}

export interface DetectedFace {
  box: { width: number; height: number };
  score: number;
  descriptor: number[];
}

/** The best single face of the picture with its landmarks and descriptor; nothing without a face. */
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
  const result = await faceapi.detectSingleFace(frame, new faceapi.TinyFaceDetectorOptions()).withFaceLandmarks().withFaceDescriptor().run();
  if (!result) return undefined;
  const { box, score } = result.detection;
  return { box: { width: box.width, height: box.height }, score, descriptor: Array.from(result.descriptor) };
}
