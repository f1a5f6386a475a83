import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { isDevelopmentMode, QR_CODE_PREFIX, QR_CODE_READER_MODE } from "../../../app/config/loadTimeSwitches";
import { isEditableTarget, isValidCode, normaliseCode } from "./codeRules";

const END_OF_CODE_MS = 500;
// An end-of-code timer that runs this late found the page busy: the scanner's next keys may be
// waiting behind it, so they get one short moment to arrive before the code ends.
const LATE_TIMER_MS = 100;
const WAITING_KEYS_MS = 50;
const DEVELOPMENT_CODE_MS = 3000;

/**
 * Codes from a keyboard-wedge scanner: characters then Enter (or a pause), outside any field.
 * One code is held at a time; the reader stays deaf until `resetQRCode`.
 */
export function useQrKeyboardReader(enabled = true) {
  const [qrCode, setQrCode] = useState<string>();
  const buffer = useRef("");
  const development = isDevelopmentMode(QR_CODE_READER_MODE);

  // Listening starts at the commit itself, not after the paint: a scanner that sends the next code
  // right after a reset would otherwise lose its first characters.
  useLayoutEffect(() => {
    if (development || !enabled || qrCode !== undefined) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const endCode = () => {
      const code = normaliseCode(buffer.current);
      buffer.current = "";
      if (code) setQrCode(code);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (isEditableTarget(event.target)) return;
      clearTimeout(timer);
      if (event.key === "Enter") {
        // The scanner's Enter ends its code; it must not also press the focused button.
        if (buffer.current !== "") event.preventDefault();
        return endCode();
      }
      if (event.key.length !== 1) return;
      buffer.current += event.key;
      const due = performance.now() + END_OF_CODE_MS;
      timer = setTimeout(() => {
        if (performance.now() - due > LATE_TIMER_MS) timer = setTimeout(endCode, WAITING_KEYS_MS);
        else endCode();
      }, END_OF_CODE_MS);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => {
      clearTimeout(timer);
      window.removeEventListener("keydown", onKeyDown);
    };
  }, [development, enabled, qrCode]);

  // Development kiosks without a scanner: a code of the kiosk's prefix every 3 s.
  useEffect(() => {
    if (!development || qrCode !== undefined) return;
    const timer = setTimeout(() => setQrCode(`${QR_CODE_PREFIX}-${Date.now()}`), DEVELOPMENT_CODE_MS);
    return () => clearTimeout(timer);
  }, [development, qrCode]);

  const resetQRCode = useCallback(() => {
    buffer.current = "";
    setQrCode(undefined);
  }, []);

  return { qrCode, resetQRCode, isValidQRCode: isValidCode(qrCode, QR_CODE_PREFIX) };
}
