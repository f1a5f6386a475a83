/** Kiosk types by `totemType`; any other value counts as one camera and no sensor. */
export const TOTEM_TYPES = [
  { value: "LITE", camerasQty: 1, hasSensor: false },
  { value: "FULL", camerasQty: 2, hasSensor: true },
] as const;

export type TotemType = (typeof TOTEM_TYPES)[number];

export function totemTypeOf(value: unknown): TotemType | undefined {
  return TOTEM_TYPES.find((type) => type.value === value);
}

/** The two camera ids the form takes from the device order. */
export function cameraIdsFor(deviceIds: string[], camerasQty: number): { cameraLogin: string; cameraSensor: string } {
  return { cameraLogin: deviceIds[0] ?? "", cameraSensor: camerasQty > 1 ? (deviceIds[1] ?? "") : "" };
}
