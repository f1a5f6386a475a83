export const DEFAULT_INACTIVITY_MINUTES = 10;
/** The largest count of minutes whose milliseconds a browser timer can hold (2^31 - 1 ms). */
export const MAX_INACTIVITY_MINUTES = Math.floor(2_147_483_647 / 60_000);

/** Time-out of the inactivity logout in ms: the default for absent, zero or unreadable values, clamped to what a timer holds. */
export function inactivityTimeoutMs(minutes: unknown): number {
  const value = typeof minutes === "string" && minutes.trim() !== "" ? Number(minutes) : minutes;
  const usable = typeof value === "number" && Number.isFinite(value) && value > 0 ? value : DEFAULT_INACTIVITY_MINUTES;
  return Math.min(usable, MAX_INACTIVITY_MINUTES) * 60_000;
}
