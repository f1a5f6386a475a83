import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type Webcam from "react-webcam";
import type { ReactCropperElement } from "react-cropper";
import { getTotemConfigValue } from "../../../app/config/totemConfigStore";
import { chooseCamera, COUNTDOWN_SECONDS, nextCamera, photoSizeFor, zoomRatioFor } from "./photoRules";
import { useCameraDevices } from "./useCameraDevices";

/** The photograph camera as the stored copy named it when the page loaded. */
const stored = getTotemConfigValue("cameraSensor");
export const CAMERA_SENSOR_AT_LOAD = typeof stored === "string" && stored !== "" ? stored : undefined;

export interface CameraCaptureOptions {
  onLoadCamera?: () => void;
  onFinishCrop?: (image: string) => void;
  onClose?: () => void;
}

/** The crop box of the snapshot, scaled to the photo size, as a PNG data URL. */
export function croppedPhoto(cropper: Cropper): string | undefined {
  const source = cropper.getCroppedCanvas();
  const size = photoSizeFor(source.width, source.height);
  if (size.width === 0) return undefined;
  // Drawn here at the exact size: the cropper's own resizing rounds the proportions to its own.
  const canvas = document.createElement("canvas");
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext("2d");
  if (!context) return undefined;
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = "high";
  context.drawImage(source, 0, 0, size.width, size.height);
  return canvas.toDataURL("image/png");
}

/** Countdown, snapshot, crop and zoom around one live camera. */
export function useCameraCapture({ onLoadCamera, onFinishCrop, onClose }: CameraCaptureOptions = {}) {
  const cameraRef = useRef<Webcam>(null);
  const cropperRef = useRef<ReactCropperElement>(null);
  const { cameraDevices, cameraError, handleCameraError, clearCameraError } = useCameraDevices();
  const [image, setImage] = useState<string>();
  const [croppedImage, setCroppedImage] = useState<string>();
  const [showCrop, setShowCrop] = useState(false);
  const [isLoading, setIsLoading] = useState(true);
  const [isTimerActive, setIsTimerActive] = useState(false);
  const [timerCount, setTimerCount] = useState(COUNTDOWN_SECONDS);
  const [chosenDeviceId, setChosenDeviceId] = useState<string>();

  const currentDeviceId = useMemo(() => chosenDeviceId ?? chooseCamera(cameraDevices, CAMERA_SENSOR_AT_LOAD), [cameraDevices, chosenDeviceId]);

  const handleLoadCamera = useCallback(() => {
    setIsLoading(false);
    onLoadCamera?.();
  }, [onLoadCamera]);

  const handleCapture = useCallback(() => {
    if (isTimerActive) return;
    setTimerCount(COUNTDOWN_SECONDS);
    setIsTimerActive(true);
  }, [isTimerActive]);

  useEffect(() => {
    if (!isTimerActive) return;
    if (timerCount > 0) {
      const tick = setTimeout(() => setTimerCount((count) => count - 1), 1000);
      return () => clearTimeout(tick);
    }
    const snapshot = cameraRef.current?.getScreenshot() ?? undefined;
    setTimerCount(COUNTDOWN_SECONDS);
    setIsTimerActive(false);
    if (snapshot) {
      setImage(snapshot);
      setShowCrop(true);
    }
  }, [isTimerActive, timerCount]);

  const handleCrop = useCallback(() => {
    const cropper = cropperRef.current?.cropper;
    if (cropper) setCroppedImage(croppedPhoto(cropper));
  }, []);

  const handleCropperReady = useCallback(() => {
    const cropper = cropperRef.current?.cropper;
    if (!cropper) return;
    // View mode 3 stops the zoom where the picture still fills the box: ask for less than that.
    cropper.zoomTo(0);
    handleCrop();
  }, [handleCrop]);

  const handleSliderZoom = useCallback((value: number) => {
    cropperRef.current?.cropper?.zoomTo(zoomRatioFor(value));
  }, []);

  const handleFinishCrop = useCallback(() => {
    const cropper = cropperRef.current?.cropper;
    const result = (cropper && croppedPhoto(cropper)) ?? croppedImage;
    setCroppedImage(result);
    setShowCrop(false);
    if (result) onFinishCrop?.(result);
  }, [croppedImage, onFinishCrop]);

  const handleClose = useCallback(() => {
    onClose?.();
    setShowCrop(false);
    setImage(undefined);
    setCroppedImage(undefined);
  }, [onClose]);

  const switchCamera = useCallback(() => {
    if (cameraDevices.length < 2) return;
    clearCameraError();
    setIsLoading(true);
    setChosenDeviceId(nextCamera(cameraDevices, currentDeviceId));
  }, [cameraDevices, clearCameraError, currentDeviceId]);

  return {
    cameraRef,
    cropperRef,
    image,
    croppedImage,
    showCrop,
    isLoading,
    isTimerActive,
    timerCount,
    cameraError,
    availableCameras: cameraDevices,
    currentDeviceId,
    handleLoadCamera,
    handleCapture,
    handleCrop,
    handleFinishCrop,
    handleSliderZoom,
    handleCropperReady,
    handleClose,
    handleCameraError,
    switchCamera,
  };
}
