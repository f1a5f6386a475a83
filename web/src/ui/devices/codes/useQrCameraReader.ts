import { BrowserMultiFormatReader, type IScannerControls } from "@zxing/browser";
import { BarcodeFormat, DecodeHintType } from "@zxing/library";
import { useCallback, useEffect, useRef, useState } from "react";
import { cameraErrorText } from "../camera/useCameraDevices";
import { insideReadingArea } from "./codeRules";

const HAND_OVER_MS = 1000;

function codeReader() {
  const hints = new Map([[DecodeHintType.POSSIBLE_FORMATS, [BarcodeFormat.QR_CODE, BarcodeFormat.DATA_MATRIX]]]);
  return new BrowserMultiFormatReader(hints);
}

/** Codes from the rear camera (Android): QR Code and Data Matrix inside the centred square. */
export function useQrCameraReader(onReadQRCode?: (code: string) => void, enabled = true, isCameraActive = true) {
  const videoRef = useRef<HTMLVideoElement>(null);
  const [qrCode, setQrCode] = useState<string>();
  const [isVideoReady, setIsVideoReady] = useState(false);
  const run = useRef<{ controls?: IScannerControls; stream?: MediaStream }>({});
  // A camera that cannot be opened (permission refused, no rear camera, a busy device) is told,
  // and each retry opens it afresh.
  const [cameraError, setCameraError] = useState<string>();
  const [attempt, setAttempt] = useState(0);
  const reading = useRef(false);
  reading.current = enabled && qrCode === undefined;

  const stopScanner = useCallback(() => {
    try {
      run.current.controls?.stop();
    } catch {
      // A run that fails to stop is already gone.
    }
    run.current.stream?.getTracks().forEach((track) => track.stop());
    run.current = {};
    const video = videoRef.current;
    if (video) {
      video.pause();
      video.srcObject = null;
    }
    setIsVideoReady(false);
  }, []);

  useEffect(() => {
    if (!isCameraActive) return;
    let cancelled = false;
    stopScanner();
    void (async () => {
      const stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: "environment" }, audio: false });
      const video = videoRef.current;
      if (cancelled || !video) return stream.getTracks().forEach((track) => track.stop());
      run.current.stream = stream;
      video.srcObject = stream;
      await video.play();
      setIsVideoReady(true);
      run.current.controls = await codeReader().decodeFromStream(stream, video, (result) => {
        const element = videoRef.current;
        if (!result || !element || !reading.current) return;
        const points = result.getResultPoints().map((point) => ({ x: point.getX(), y: point.getY() }));
        const text = result.getText();
        if (!text || !insideReadingArea(points, element.videoWidth, element.videoHeight)) return;
        void new Audio("/sounds/beep.mp3").play().catch(() => undefined);
        reading.current = false;
        setQrCode(text);
      });
    })().catch((error: unknown) => {
      if (cancelled) return;
      const text = cameraErrorText(error);
      console.error(text);
      stopScanner();
      setCameraError(text);
    });
    return () => {
      cancelled = true;
      stopScanner();
    };
  }, [isCameraActive, stopScanner, attempt]);

  const retryCamera = useCallback(() => {
    setCameraError(undefined);
    setAttempt((count) => count + 1);
  }, []);

  useEffect(() => {
    if (!qrCode || !enabled) return;
    const timer = setTimeout(() => onReadQRCode?.(qrCode), HAND_OVER_MS);
    return () => clearTimeout(timer);
    // The latest handler is called for the code held.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode, enabled]);

  return { qrCode, videoRef, isVideoReady, cameraError, retryCamera, resetQRCode: useCallback(() => setQrCode(undefined), []), stopScanner };
}
