/** The zoom factor of one step. */
export const ZOOM_STEP = 1.07;
/** A zoom request waits this long; a newer one within it replaces it. */
export const ZOOM_DEBOUNCE_MS = 20;

/** The zoom after applying one factor: never below 1, no upper limit. */
export function applyZoom(current: number, factor: number): number {
  return Math.max(1, current * factor);
}

/** Wheel down (positive delta) zooms out, up zooms in. */
export function wheelFactor(deltaY: number): number {
  return deltaY > 0 ? 1 / ZOOM_STEP : ZOOM_STEP;
}
