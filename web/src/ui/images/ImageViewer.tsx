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
  // The viewer is portalled out of the card or row that opened it; its presses stop here so
  // they never reach that card's own press handler.
  return (
    <span style={{ display: "contents" }} onClick={(event) => event.stopPropagation()}>
      <FullScreenDialog open hideHeader noCloseButton noConfirmButton noCloseIcon noBackIcon onClose={props.onClose}>
        <Suspense fallback={null}>
          <ImageCarousel {...props} />
        </Suspense>
      </FullScreenDialog>
    </span>
  );
}
