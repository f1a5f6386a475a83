import { useEffect, useRef } from "react";
import { useWebViewPrint } from "./useWebViewPrint";

/** Time between a printing step showing and its print. */
export const PRINT_DELAY_MS = 500;

/**
 * Prints the element behind `contentRef` through the web view's printing once the step has been
 * shown for 500 ms and the element is `ready`; `onAfterPrint` runs when the print dialog closes,
 * cancelled or not. Nothing is printed while `enabled` is false.
 */
export function usePrintWhenShown({ enabled, ready, onAfterPrint }: { enabled: boolean; ready: boolean; onAfterPrint: () => void }) {
  const contentRef = useRef<HTMLDivElement>(null);
  const afterPrint = useRef(onAfterPrint);
  afterPrint.current = onAfterPrint;
  const print = useWebViewPrint({ contentRef, onAfterPrint: () => afterPrint.current() });
  const printRef = useRef(print);
  printRef.current = print;

  useEffect(() => {
    if (!enabled || !ready) return;
    const timer = window.setTimeout(() => printRef.current(), PRINT_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [enabled, ready]);

  return contentRef;
}
