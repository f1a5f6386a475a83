import { Box, Slider } from "@chakra-ui/react";
import { Cropper, type ReactCropperElement } from "react-cropper";
import "cropperjs/dist/cropper.css";
import type { RefObject } from "react";
import { FullScreenDialog } from "../../dialogs/FullScreenDialog";

export interface CropDialogProps {
  image?: string;
  open: boolean;
  cropperRef: RefObject<ReactCropperElement | null>;
  onCrop: () => void;
  onReady: () => void;
  onZoom: (value: number) => void;
  onSave: () => void;
  onLeave: () => void;
}

/** The snapshot under the cropper, with the zoom slider; "save" hands the crop on. */
export default function CropDialog({ image, open, cropperRef, onCrop, onReady, onZoom, onSave, onLeave }: CropDialogProps) {
  return (
    <FullScreenDialog open={open} confirmButtonLabel="save" onConfirm={onSave} onClose={onLeave} onCloseFromIcon={onLeave} onBack={onLeave}>
      {/* The crop box keeps 4:3 inside the height the dialog leaves it. As a plain flex item it was
          squeezed to that height and lost its 4:3, and the first crop, held to that height, came out oblong. */}
      <Box flex="1" minH="0" w="full" display="flex" justifyContent="center" css={{ containerType: "size" }}>
        <Box
          w={{ base: "min(100cqw, calc(100cqh * 4 / 3))", lg: "min(90cqw, calc(100cqh * 4 / 3))" }}
          aspectRatio={4 / 3}
          borderRadius="xl"
          overflow="hidden"
          data-testid="crop-box"
        >
          <Cropper
            ref={cropperRef}
            src={image}
            style={{ width: "100%", height: "100%" }}
            viewMode={3}
            autoCropArea={0.8}
            minCropBoxWidth={400}
            minCropBoxHeight={400}
            initialAspectRatio={1}
            dragMode="move"
            zoomOnWheel={false}
            zoomOnTouch={false}
            center={false}
            responsive
            checkOrientation={false}
            crop={onCrop}
            ready={onReady}
          />
        </Box>
      </Box>
      <Slider.Root
        w={{ base: "full", lg: "90%" }}
        px="8"
        min={1}
        max={3}
        step={0.1}
        defaultValue={[1]}
        onValueChange={(details) => onZoom(details.value[0])}
        data-testid="crop-zoom"
      >
        <Slider.Control>
          <Slider.Track>
            <Slider.Range />
          </Slider.Track>
          <Slider.Thumbs boxSize={{ base: "45px", xl: "30px" }} borderRadius="full" />
        </Slider.Control>
      </Slider.Root>
    </FullScreenDialog>
  );
}
