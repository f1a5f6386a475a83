/** The largest photo a screen keeps, in pixels. */
export const MAX_PHOTO_WIDTH = 910;
export const MAX_PHOTO_HEIGHT = 680;
export const MAX_PHOTOS = 3;
export const COUNTDOWN_SECONDS = 3;

/** The crop box scaled, keeping its proportions, to the largest size that fits the photo box. */
export function photoSizeFor(cropWidth: number, cropHeight: number): { width: number; height: number } {
  if (!(cropWidth > 0) || !(cropHeight > 0)) return { width: 0, height: 0 };
  const scale = Math.min(MAX_PHOTO_WIDTH / cropWidth, MAX_PHOTO_HEIGHT / cropHeight);
  return {
    width: Math.min(MAX_PHOTO_WIDTH, Math.round(cropWidth * scale)),
    height: Math.min(MAX_PHOTO_HEIGHT, Math.round(cropHeight * scale)),
  };
}

/** The zoom slider (1 to 3) as the cropper's zoom ratio: 1 → 1, 1.5 → 2.5, 3 → 5, linear between. */
export function zoomRatioFor(sliderValue: number): number {
  const value = Math.min(3, Math.max(1, sliderValue));
  if (value <= 1.5) return 1 + ((value - 1) / 0.5) * 1.5;
  return 2.5 + ((value - 1.5) / 1.5) * 2.5;
}

/** The device a photo is taken with: the configured one when present, else the first. */
export function chooseCamera(devices: { deviceId: string }[], configured?: string): string | undefined {
  return devices.find((device) => device.deviceId === configured)?.deviceId ?? devices[0]?.deviceId;
}

/** The device after the current one, wrapping around. */
export function nextCamera(devices: { deviceId: string }[], current?: string): string | undefined {
  if (devices.length === 0) return undefined;
  const index = devices.findIndex((device) => device.deviceId === current);
  return devices[(index + 1) % devices.length].deviceId;
}
