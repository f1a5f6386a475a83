import { Box, Flex, type FlexProps } from "@chakra-ui/react";
import { forwardRef, useEffect, useImperativeHandle, useState } from "react";
import { t } from "../../../app/i18n/t";
import { QrReadAnimation, SuccessAnimation } from "../../animations/animatedIcons";
import { ErrorDialog } from "../../dialogs/StatusDialogs";
import { ScanFrame } from "../../layout/ScanFrame";
import { LoadingSpinner } from "../../LoadingSpinner";
import { TitleBlock } from "../../titles/TitleBlock";
import { useQrCameraReader } from "./useQrCameraReader";

const RESPONSE_MS = 1200;
const RELEASE_MS = 2000;

export interface QrCameraReaderProps extends Omit<FlexProps, "title"> {
  enabled?: boolean;
  isCameraActive?: boolean;
  title?: string;
  subtitle?: string;
  showResponse?: boolean;
  boxSize?: string;
  onReadQRCode?: (code: string) => void;
}

/** The camera code reader's view: the live picture in a square with its scan frame. */
const QrCameraReader = forwardRef<{ stopScanner: () => void }, QrCameraReaderProps>(function QrCameraReader(
  { enabled = true, isCameraActive = true, title, subtitle, showResponse, boxSize, onReadQRCode, ...layout },
  ref,
) {
  const { qrCode, videoRef, isVideoReady, cameraError, retryCamera, resetQRCode, stopScanner } = useQrCameraReader(onReadQRCode, enabled, isCameraActive);
  const [responding, setResponding] = useState(false);
  useImperativeHandle(ref, () => ({ stopScanner }), [stopScanner]);

  useEffect(() => {
    if (!qrCode) return;
    setResponding(true);
    const hide = setTimeout(() => setResponding(false), RESPONSE_MS);
    const release = setTimeout(resetQRCode, RELEASE_MS);
    return () => {
      clearTimeout(hide);
      clearTimeout(release);
    };
  }, [qrCode, resetQRCode]);

  const frameHidden = !isVideoReady || !!qrCode || responding;
  return (
    <Flex direction="column" align="center" flex="1" gap="12" w="full" h="full" mt="10" {...layout}>
      <TitleBlock title={title ?? t("qrcode:read")} animatedIcon={boxSize ? undefined : <QrReadAnimation />}>
        {subtitle}
      </TitleBlock>
      <Box position="relative" w={boxSize ?? "600px"} h={boxSize ?? "600px"} mx="auto" overflow="hidden" borderRadius="xl" data-testid="qr-camera">
        <Box
          position="absolute"
          top="50%"
          left="50%"
          w="600px"
          h="600px"
          transform="translate(-50%, -50%)"
          borderRadius="xl"
          overflow="hidden"
          display={frameHidden ? "none" : "block"}
        >
          <video ref={videoRef} autoPlay playsInline muted style={{ width: "100%", height: "100%", objectFit: "cover", opacity: isVideoReady ? 1 : 0 }} />
          <ScanFrame w="170px" h="170px" top="50%" left="50%" transform="translate(-50%, -50%)" color="gray.100" />
        </Box>
        {showResponse && responding ? <SuccessAnimation /> : frameHidden && !cameraError ? <LoadingSpinner h="full" /> : null}
      </Box>
      <ErrorDialog
        open={!!cameraError}
        noCloseButton
        noBackIcon
        noCloseIcon
        message="error:tryAgain"
        confirmButtonLabel="tryAgain"
        onConfirm={retryCamera}
        contentProps={{ "data-testid": "camera-reader-error" }}
      />
    </Flex>
  );
});

export default QrCameraReader;
