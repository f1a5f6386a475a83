import { lazy, Suspense } from "react";
import type { QrCameraReaderProps } from "./QrCameraReader";

// ZXing loads only on Android kiosks, the only ones that read codes with the camera.
const QrCameraReader = lazy(() => import("./QrCameraReader"));

export function LazyQrCameraReader(props: QrCameraReaderProps) {
  return (
    <Suspense fallback={null}>
      <QrCameraReader {...props} />
    </Suspense>
  );
}
