/** The closed range [centre − tolerance, centre + tolerance]. */
export function toleranceWindow(centre: number, tolerance: number): [number, number] {
  return [centre - tolerance, centre + tolerance];
}

/** Whether the value lies in the centre's window; both ends count as inside. */
export function isWithinTolerance(centre: number, value: number, tolerance: number): boolean {
  const [low, high] = toleranceWindow(centre, tolerance);
  // Readings carry decimal noise (10 + 0.5 is exact, 2.4 − 0.2 is not): compare at a micro-unit.
  const EPSILON = 1e-9;
  return value >= low - EPSILON && value <= high + EPSILON;
}

export type RemovalOutcome = "still-on" | "removed" | "needs-tare";

/**
 * One removal poll judged against the weight that was on the scale: still inside its window,
 * taken off (the scale shows about zero, or minus the load as after a tare with it on), or
 * something else, which needs a tare.
 */
export function judgeRemoval(reference: number, reading: number, tolerance: number): RemovalOutcome {
  if (isWithinTolerance(reference, reading, tolerance)) return "still-on";
  if (isWithinTolerance(-reference, reading, tolerance) || isWithinTolerance(0, reading, tolerance)) return "removed";
  return "needs-tare";
}
