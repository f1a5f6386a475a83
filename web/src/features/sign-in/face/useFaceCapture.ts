import { useCallback, useEffect, useRef, useState } from "react";
import type Webcam from "react-webcam";
import { detectBestFace, loadFaceModels, type FaceApi } from "./faceModels";
import { faceAreaRatio, faceScanInstruction, passesAll, PASSED_FACE_TESTS, testFace, type FaceTests } from "./faceRules";

/** One accepted picture: the face's 128 numbers and a snapshot of the view ("" when none could be taken). */
export interface FaceCaptureResult {
  descriptor: number[];
  imageBase64: string;
}

function snapshotOf(webcam: Webcam | null): string {
  try {
    return webcam?.getScreenshot() ?? "";
  } catch {
    return "";
  }
}

/**
 * Finds one face per animation frame in the camera's picture (never two detections at
 * once) and hands over every picture that passes the distance and score tests.
 */
export function useFaceCapture(onFaceDetected: (result: FaceCaptureResult) => void, shouldDetectFace = true, cameraKey = "") {
  const webcamRef = useRef<Webcam>(null);
  const [faceapi, setFaceapi] = useState<FaceApi>();
  const [isReady, setIsReady] = useState(false);
  const [isFaceDetected, setIsFaceDetected] = useState(false);
  const [tests, setTests] = useState<FaceTests>(PASSED_FACE_TESTS);
  const deliver = useRef(onFaceDetected);
  deliver.current = onFaceDetected;
  const running = useRef(false);

  useEffect(() => {
    let live = true;
    loadFaceModels()
      .then((api) => live && setFaceapi(() => api))
      .catch((error: unknown) => console.error("Face models could not be loaded:", error instanceof Error ? error.message : String(error)));
    return () => {
      live = false;
    };
  }, []);

  // The camera element appears when the view mounts; its video reports when it plays.
  const onVideoPlaying = useCallback(() => setIsReady(true), []);

  // Another camera starts a new video: nothing is ready or detected until that one plays.
  useEffect(() => {
    setIsReady(false);
    setIsFaceDetected(false);
  }, [cameraKey]);

  useEffect(() => {
    if (!faceapi || !isReady || !shouldDetectFace) return;
    let active = true;
    let frame = 0;
    const detectOnce = async () => {
      const webcam = webcamRef.current;
      const video = webcam?.video;
      // A picture without size (not decoded yet, or the view going away) is not measured.
      if (!video || video.readyState < 2 || !(video.videoWidth > 0 && video.videoHeight > 0)) return;
      const face = await detectBestFace(faceapi, video);
      if (!active) return;
      if (!face) {
        setIsFaceDetected(false);
        return;
      }
      const result = testFace(faceAreaRatio(face.box, { width: video.videoWidth, height: video.videoHeight }), face.score);
      setTests(result);
      if (!passesAll(result)) return;
      setIsFaceDetected(true);
      deliver.current({ descriptor: face.descriptor, imageBase64: snapshotOf(webcam) });
    };
    const tick = () => {
      if (!running.current) {
        running.current = true;
        detectOnce()
          .catch((error: unknown) => console.error("Face detection failed:", error instanceof Error ? error.message : String(error)))
          .finally(() => {
            running.current = false;
          });
      }
      frame = requestAnimationFrame(tick);
    };
    frame = requestAnimationFrame(tick);
    return () => {
      active = false;
      cancelAnimationFrame(frame);
    };
  }, [faceapi, isReady, shouldDetectFace]);

  const getFaceScanInstructions = useCallback((showDefault: boolean) => faceScanInstruction(isFaceDetected, tests, showDefault), [isFaceDetected, tests]);

  return { webcamRef, onVideoPlaying, isReady, modelsLoaded: !!faceapi, isFaceDetected, ...tests, getFaceScanInstructions };
}
