import { Box, Flex, IconButton, Image, Text, type FlexProps } from "@chakra-ui/react";
import { SwitchCamera } from "lucide-react";
import { forwardRef, lazy, Suspense, useImperativeHandle } from "react";
import Webcam from "react-webcam";
import { t } from "../../../app/i18n/t";
import { LoadingSpinner } from "../../LoadingSpinner";
import { CAMERA_SENSOR_AT_LOAD, useCameraCapture, type CameraCaptureOptions } from "./useCameraCapture";

// The cropper and its styles load only once a picture is taken.
const CropDialog = lazy(() => import("./CropDialog"));

export interface CameraCaptureHandle {
  handleCapture: () => void;
  image?: string;
  isTimerActive: boolean;
}

export interface CameraCaptureProps extends CameraCaptureOptions, Omit<FlexProps, "onClose"> {
  initialImage?: string;
  facingMode?: "user" | "environment";
  showSwitchCameraButton?: boolean;
  /** Sizes the frame to the room the view is given, at 4:3, within the same widths. */
  fitsRoom?: boolean;
}

const FRAME_LOOK = { borderRadius: "2xl", overflow: "hidden", position: "relative" } as const;

const FRAME = {
  w: { base: "full", lg: "910px", xl: "680px" },
  h: { base: "auto", lg: "680px", xl: "full" },
  ...FRAME_LOOK,
} as const;

// The view is a size container: the frame takes the widest 4:3 box its width and height allow.
const fittedWidth = (widest: string) => `min(${widest}, 100cqw, 100cqh * 4 / 3)`;
const FITTED_FRAME = {
  w: { base: fittedWidth("100cqw"), lg: fittedWidth("910px"), xl: fittedWidth("680px") },
  aspectRatio: "4 / 3",
  flexShrink: 0,
  ...FRAME_LOOK,
} as const;
const FITTED_VIEW = { flex: "1", minH: "0", h: "auto", containerType: "size" } as const;

/** A live camera with a 3-second countdown, crop and zoom; the result is a PNG of at most 910 by 680. */
export const CameraCapture = forwardRef<CameraCaptureHandle, CameraCaptureProps>(function CameraCapture(
  { initialImage, facingMode = "user", showSwitchCameraButton = false, fitsRoom = false, onLoadCamera, onFinishCrop, onClose, ...layout },
  ref,
) {
  const capture = useCameraCapture({ onLoadCamera, onFinishCrop, onClose });
  const { cameraError, image, croppedImage, showCrop, isLoading, isTimerActive, timerCount, availableCameras, currentDeviceId } = capture;
  useImperativeHandle(ref, () => ({ handleCapture: capture.handleCapture, image, isTimerActive }), [capture.handleCapture, image, isTimerActive]);

  const frame = fitsRoom ? FITTED_FRAME : FRAME;
  const result = initialImage ?? (!showCrop ? croppedImage : undefined);
  const live = !showCrop && !image && !initialImage && !cameraError;
  // Until the device list is known, ask for the configured camera, else the given facing.
  const constraints: MediaTrackConstraints = currentDeviceId
    ? { deviceId: { exact: currentDeviceId } }
    : CAMERA_SENSOR_AT_LOAD
      ? { deviceId: { exact: CAMERA_SENSOR_AT_LOAD } }
      : { facingMode };

  return (
    <Flex direction="column" align="center" w="full" data-testid="camera-capture" {...(fitsRoom ? FITTED_VIEW : { h: "full" })} {...layout}>
      {cameraError ? (
        <Text color="red.500" fontWeight="bold" fontSize="2xl" textAlign="center" data-testid="camera-error">
          {t("error:camera")}
        </Text>
      ) : null}
      {live ? (
        <Box {...frame} data-testid="camera-frame" data-state={isLoading ? "starting" : "live"}>
          {isLoading ? <LoadingSpinner position="absolute" inset="0" /> : null}
          <Webcam
            key={JSON.stringify(constraints)}
            ref={capture.cameraRef}
            audio={false}
            muted
            playsInline
            mirrored={false}
            forceScreenshotSourceSize
            screenshotFormat="image/jpeg"
            videoConstraints={constraints}
            onUserMedia={() => undefined}
            onPlaying={capture.handleLoadCamera}
            onUserMediaError={capture.handleCameraError}
            style={{ width: "100%", height: "100%", objectFit: "cover", visibility: isLoading ? "hidden" : "visible" }}
          />
          {showSwitchCameraButton && availableCameras.length > 1 && !isLoading ? (
            <IconButton
              aria-label={t("action:switchCamera")}
              position="absolute"
              top="4"
              right="4"
              borderRadius="full"
              onClick={capture.switchCamera}
              data-testid="switch-camera"
            >
              <SwitchCamera />
            </IconButton>
          ) : null}
          {isTimerActive ? (
            <Flex position="absolute" inset="0" bg="blackAlpha.600" align="center" justify="center" data-testid="camera-countdown">
              <Text color="white" fontWeight="bold" fontSize="9xl">
                {timerCount}
              </Text>
            </Flex>
          ) : null}
        </Box>
      ) : null}
      {result ? (
        <Box {...frame}>
          <Image src={result} alt="" w="full" h="full" objectFit="contain" borderRadius="2xl" data-testid="camera-result" />
        </Box>
      ) : null}
      {image ? (
        <Suspense fallback={null}>
          <CropDialog
            open={showCrop}
            image={image}
            cropperRef={capture.cropperRef}
            onCrop={capture.handleCrop}
            onReady={capture.handleCropperReady}
            onZoom={capture.handleSliderZoom}
            onSave={capture.handleFinishCrop}
            onLeave={capture.handleClose}
          />
        </Suspense>
      ) : null}
    </Flex>
  );
});
