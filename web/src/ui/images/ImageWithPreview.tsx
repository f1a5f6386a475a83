import { Box, Float, Image, type ImageProps } from "@chakra-ui/react";
import type { MouseEvent } from "react";
import { imageOrPlaceholder } from "../helpers/images";
import { ImageViewer } from "./ImageViewer";
import { PreviewButton } from "./PreviewButton";
import type { PreviewImage } from "./previewImages";
import { useImagePreview } from "./useImagePreview";

type Placement = "top-start" | "top-end" | "bottom-start" | "bottom-end" | "top-center" | "bottom-center" | "middle-start" | "middle-end" | "middle-center";

export interface ImageWithPreviewProps extends Omit<ImageProps, "src"> {
  src?: string | null;
  showIcon?: boolean;
  previewItems?: PreviewImage[];
  offsetX?: string;
  offsetY?: string;
  placement?: Placement;
}

/** An image that opens the viewer when pressed (or, with `showIcon`, from an eye button over it). */
export function ImageWithPreview({
  src,
  showIcon,
  previewItems,
  offsetX = "7",
  offsetY = "7",
  placement = "top-start",
  alt,
  ...imageProps
}: ImageWithPreviewProps) {
  const { selectedItem, handlePreview, closePreview } = useImagePreview();
  const open = (event: MouseEvent) => {
    event.preventDefault();
    event.stopPropagation();
    handlePreview(previewItems?.length ? previewItems : [{ name: alt ?? "Image", photo: src }], 0);
  };
  return (
    <Box position="relative" w="full" h="full">
      <Image
        src={imageOrPlaceholder(src)}
        alt={alt ?? "Image"}
        w="full"
        h="full"
        borderRadius="md"
        objectFit="cover"
        objectPosition="center"
        pointerEvents={showIcon ? "none" : undefined}
        cursor={showIcon ? undefined : "pointer"}
        onClick={showIcon ? undefined : open}
        {...imageProps}
      />
      {showIcon ? (
        <Float placement={placement} offsetX={offsetX} offsetY={offsetY}>
          <PreviewButton onClick={open} />
        </Float>
      ) : null}
      {selectedItem ? <ImageViewer images={selectedItem.images} initialIndex={selectedItem.initialIndex} onClose={closePreview} /> : null}
    </Box>
  );
}
