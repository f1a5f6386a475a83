import { useEffect } from "react";
import { useIdleTimer } from "react-idle-timer";

export interface InactivityLogoutProps {
  timeout: number;
  onIdle: () => void;
  /** A new value re-arms the timer from zero (the kiosk configuration as last read). */
  rearmOn: unknown;
}

/** Ends the session after `timeout` ms without a touch; armed from zero while mounted. */
export default function InactivityLogout({ timeout, onIdle, rearmOn }: InactivityLogoutProps) {
  const idle = useIdleTimer({ timeout, onIdle, startManually: true, startOnMount: false, stopOnIdle: true });
  useEffect(() => {
    idle.reset();
    idle.start();
    // `idle` is a new object on every render; only these changes re-arm the timer.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [rearmOn, timeout]);
  return null;
}
