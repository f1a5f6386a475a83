import { useCallback, useRef } from "react";

/**
 * A callback of stable identity that always runs the latest `action`: a step can hand it to
 * the wizard once, while the action itself reads the step's current state.
 */
export function useLatestAction<A extends unknown[]>(action: (...args: A) => void): (...args: A) => void {
  const latest = useRef(action);
  latest.current = action;
  return useCallback((...args: A) => latest.current(...args), []);
}
