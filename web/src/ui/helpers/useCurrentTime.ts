import { useEffect, useState } from "react";
import { currentDateText as dateTextNow } from "./dates";

export const CLOCK_REFRESH_MS = 1000;

/** The header clock: the current time and its text, refreshed every second. */
export function useCurrentTime() {
  const [currentTime, setCurrentTime] = useState(() => new Date());
  useEffect(() => {
    const id = window.setInterval(() => setCurrentTime(new Date()), CLOCK_REFRESH_MS);
    return () => window.clearInterval(id);
  }, []);
  return { currentTime, currentDateText: dateTextNow() };
}
