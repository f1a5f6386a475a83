import { Box, Flex, Spinner, Text } from "@chakra-ui/react";
import { useState } from "react";
import Webcam from "react-webcam";
import { CAMERA_LOGIN_AT_LOAD } from "../../../app/config/loadTimeSwitches";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { ScanFrame } from "../../../ui/layout/ScanFrame";
import { useScreen } from "../../../ui/shell/useScreen";
import { FaceCameraMode } from "./faceRules";
import { useFaceCapture, type FaceCaptureResult } from "./useFaceCapture";

export interface FaceCameraProps {
  type: FaceCameraMode;
  shouldDetectFace?: boolean;
  showDefaultInstructions?: boolean;
  onFaceDetected: (result: FaceCaptureResult) => void;
  /** The camera could not be opened (refused or missing): the screen offers its way out. */
  onCameraError?: () => void;
}

/** The camera a face screen asks for: the configured one on Windows, else the user-facing one. */
export function faceVideoConstraints(isWindows: boolean, configured?: string, atLoad?: string): MediaTrackConstraints {
  const id = isWindows ? configured || atLoad : undefined;
  return id ? { deviceId: { exact: id } } : { facingMode: "user" };
}

function borderColour(isReady: boolean, isFaceDetected: boolean, detecting: boolean): string {
  if (!isReady) return "gray.300";
  if (isFaceDetected) return "green.500";
  return detecting ? "primary.500" : "transparent";
}

/** The oval live view with its instruction line; every accepted picture goes to `onFaceDetected`. */
export function FaceCamera({ type, shouldDetectFace = true, showDefaultInstructions = true, onFaceDetected, onCameraError }: FaceCameraProps) {
  const [cameraFailed, setCameraFailed] = useState(false);
  const { isWindows } = useScreen();
  const { totemConfig } = useSessionContext();
  const configured = typeof totemConfig?.cameraLogin === "string" ? totemConfig.cameraLogin : undefined;
  const constraints = faceVideoConstraints(isWindows, configured, CAMERA_LOGIN_AT_LOAD);
  const cameraKey = "deviceId" in constraints ? String((constraints.deviceId as { exact: string }).exact) : "user";
  const capture = useFaceCapture(onFaceDetected, shouldDetectFace, cameraKey);
  const { webcamRef, isReady, isFaceDetected } = capture;
  const detecting = shouldDetectFace && capture.modelsLoaded && isReady;
  // "Hold still" stays while an accepted face is being checked, though detection pauses then.
  const instruction = detecting || (isReady && isFaceDetected) ? capture.getFaceScanInstructions(showDefaultInstructions) : undefined;

  return (
    <Flex direction="column" align="center" gap="4" h="full" minH="0" data-testid="face-camera">
      <Box
        position="relative"
        h="full"
        aspectRatio={1 / 1.7}
        borderRadius="50%"
        borderWidth="8px"
        borderColor={borderColour(isReady, isFaceDetected, detecting)}
        bg={isReady ? undefined : "black"}
        overflow="hidden"
        data-testid="face-oval"
        data-state={isFaceDetected ? "detected" : detecting ? "detecting" : isReady ? "ready" : "waiting"}
      >
        <Webcam
          key={cameraKey}
          ref={webcamRef}
          audio={false}
          muted
          playsInline
          mirrored={false}
          screenshotFormat="image/webp"
          screenshotQuality={0.92}
          videoConstraints={constraints}
          onPlaying={capture.onVideoPlaying}
          onUserMediaError={() => {
            setCameraFailed(true);
            onCameraError?.();
          }}
          style={{ width: "100%", height: "100%", objectFit: "cover" }}
        />
        {!isReady ? (
          <Flex position="absolute" inset="0" align="center" justify="center" px="8">
            {cameraFailed ? (
              <Text color="white" fontWeight="bold" fontSize={{ base: "2xl", xl: "lg" }} textAlign="center" data-testid="camera-error">
                {t("error:camera")}
              </Text>
            ) : (
              <Spinner size="xl" color="white" />
            )}
          </Flex>
        ) : null}
        <ScanFrame top="20%" left="20%" w="60%" h="60%" color="gray.100" />
      </Box>
      {instruction ? (
        <Text
          whiteSpace="nowrap"
          fontWeight="light"
          fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}
          color={type === FaceCameraMode.LOGIN ? "gray.500" : "white"}
          data-testid="face-instruction"
          data-key={instruction}
        >
          {t(instruction)}
        </Text>
      ) : null}
    </Flex>
  );
}
