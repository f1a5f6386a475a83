import { useEffect, useState } from "react";

export const PHOTO_COUNTDOWN_SECONDS = 3;

/** Seconds left of a count-down that runs one step per second while `running`; `restart` sets it back. */
export function useCountdown(running: boolean, seconds = PHOTO_COUNTDOWN_SECONDS) {
  const [remaining, setRemaining] = useState(seconds);
  useEffect(() => {
    if (!running || remaining <= 0) return;
    const timer = setTimeout(() => setRemaining((value) => value - 1), 1000);
    return () => clearTimeout(timer);
  }, [running, remaining]);
  return { remaining, restart: () => setRemaining(seconds) };
}
