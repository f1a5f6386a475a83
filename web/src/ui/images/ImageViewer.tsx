import { lazy, Suspense } from "react";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import type { PreviewImage } from "./previewImages";

export interface ImageViewerProps {
  images: PreviewImage[];
  initialIndex?: number;
  onClose: () => void;
}

// The carousel library loads with the first viewer opened.
const ImageCarousel = lazy(() => import("./ImageCarousel"));

/** The full-screen image viewer: a carousel with names, legends, a counter and zoom. */
export function ImageViewer(props: ImageViewerProps) {
  return (
    <FullScreenDialog open hideHeader noCloseButton noConfirmButton noCloseIcon noBackIcon onClose={props.onClose}>
      <Suspense fallback={null}>
        <ImageCarousel {...props} />
      </Suspense>
    </FullScreenDialog>
  );
}
