import { useCallback, useEffect, useRef, useState } from "react";

/** A video input of the browser's device list with a usable id. */
export function videoInputs(devices: MediaDeviceInfo[]): MediaDeviceInfo[] {
  return devices.filter((device) => device.kind === "videoinput" && device.deviceId !== "");
}

/** A camera that could not be opened, as the console and the screens tell it. */
export function cameraErrorText(error: unknown): string {
  return `Error starting camera: ${error instanceof Error ? error.message : String(error)}`;
}

/** The kiosk's cameras; asking for any stream first is what grants the permission to list them. */
export function useCameraDevices() {
  const [cameraDevices, setCameraDevices] = useState<MediaDeviceInfo[]>([]);
  const [cameraError, setCameraError] = useState<string>();
  const [granted, setGranted] = useState(false);
  const mounted = useRef(true);

  const handleCameraError = useCallback((error: unknown) => {
    const text = cameraErrorText(error);
    console.error(text);
    if (mounted.current) setCameraError(text);
  }, []);

  const listDevices = useCallback(async () => {
    const devices = videoInputs(await navigator.mediaDevices.enumerateDevices());
    if (mounted.current) setCameraDevices(devices);
  }, []);

  const fetchCameraDevices = useCallback(async () => {
    let probe: MediaStream | undefined;
    try {
      probe = await navigator.mediaDevices.getUserMedia({ video: true });
      await listDevices();
      if (mounted.current) setGranted(true);
    } catch (error) {
      if (mounted.current) setGranted(false);
      handleCameraError(error);
    } finally {
      probe?.getTracks().forEach((track) => track.stop());
    }
  }, [handleCameraError, listDevices]);

  useEffect(() => {
    mounted.current = true;
    void fetchCameraDevices();
    return () => {
      mounted.current = false;
    };
  }, [fetchCameraDevices]);

  useEffect(() => {
    if (!granted) return;
    const onChange = () => void listDevices().catch(handleCameraError);
    navigator.mediaDevices.addEventListener("devicechange", onChange);
    return () => navigator.mediaDevices.removeEventListener("devicechange", onChange);
  }, [granted, handleCameraError, listDevices]);

  return {
    cameraDevices,
    cameraError,
    fetchCameraDevices,
    invertCameraDevices: useCallback(() => setCameraDevices((devices) => [...devices].reverse()), []),
    handleCameraError,
    clearCameraError: useCallback(() => setCameraError(undefined), []),
  };
}
