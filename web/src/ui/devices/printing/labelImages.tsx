import { Image, type ImageProps } from "@chakra-ui/react";
import QRCode from "qrcode";
import { createContext, useCallback, useContext, useEffect, useId, useMemo, useState, type ReactNode } from "react";

type ImageState = "pending" | "drawn" | "failed";

interface LabelImagesTracker {
  report: (id: string, state: ImageState | undefined) => void;
}

const LabelImagesContext = createContext<LabelImagesTracker | undefined>(undefined);
const LabelImagesReadyContext = createContext(true);

/**
 * Follows the QR images of the labels inside it, so a screen can hold its printer picker back
 * until every code is drawn: a label must never print before its code is there. A code that
 * cannot be made into an image leaves its label without one, and the label prints so.
 */
export function LabelImagesProvider({ children }: { children: ReactNode }) {
  const [states, setStates] = useState<Record<string, ImageState>>({});
  const report = useCallback((id: string, state: ImageState | undefined) => {
    setStates((current) => {
      if (current[id] === state) return current;
      const next = { ...current };
      if (state === undefined) delete next[id];
      else next[id] = state;
      return next;
    });
  }, []);
  const tracker = useMemo(() => ({ report }), [report]);
  const ready = Object.values(states).every((state) => state !== "pending");
  return (
    <LabelImagesContext.Provider value={tracker}>
      <LabelImagesReadyContext.Provider value={ready}>{children}</LabelImagesReadyContext.Provider>
    </LabelImagesContext.Provider>
  );
}

/** True once every QR image of the labels inside the provider is drawn or has failed (none pending). */
export function useLabelImagesReady(): boolean {
  return useContext(LabelImagesReadyContext);
}

export const QR_IMAGE_WIDTH = 115;

/** A QR image's data URL, made after the first render; absent for a blank code or a failure. */
function useQrDataUrl(text: string, failureLine: string, onFailure: () => void): string | undefined {
  const [dataUrl, setDataUrl] = useState<string | undefined>(undefined);
  useEffect(() => {
    setDataUrl(undefined);
    if (text.trim() === "") return;
    let live = true;
    QRCode.toDataURL(text, { width: QR_IMAGE_WIDTH, margin: 0 })
      .then((url) => live && setDataUrl(url))
      .catch((failure: unknown) => {
        console.error(failureLine, failure);
        if (live) onFailure();
      });
    return () => {
      live = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [text, failureLine]);
  return dataUrl;
}

export interface QrImageProps extends Omit<ImageProps, "src"> {
  text: string;
  /** The console line that goes with a failure to make the image. */
  failureLine: string;
}

/** The QR code of a label: 115 px, no quiet zone; nothing for a blank code. */
export function QrImage({ text, failureLine, ...imageProps }: QrImageProps) {
  const tracker = useContext(LabelImagesContext);
  const id = useId();
  const blank = text.trim() === "";
  const dataUrl = useQrDataUrl(text, failureLine, () => tracker?.report(id, "failed"));
  useEffect(() => {
    tracker?.report(id, blank ? undefined : "pending");
    return () => tracker?.report(id, undefined);
  }, [tracker, id, blank, text]);
  if (!dataUrl) return null;
  return <Image src={dataUrl} onLoad={() => tracker?.report(id, "drawn")} onError={() => tracker?.report(id, "failed")} {...imageProps} />;
}
