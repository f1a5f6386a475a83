import { Box, Flex, Text } from "@chakra-ui/react";
import { Camera } from "lucide-react";
import { useState } from "react";
import Webcam from "react-webcam";
import { t } from "../../../app/i18n/t";

export interface CameraPreviewProps {
  fieldLabel: string;
  deviceId?: string;
  facingMode?: string;
}

/** A live preview of one camera under its caption. */
export function CameraPreview({ fieldLabel, deviceId, facingMode }: CameraPreviewProps) {
  const [started, setStarted] = useState(false);
  const constraints: MediaTrackConstraints = {
    width: 960,
    height: 830,
    aspectRatio: 16 / 9,
    ...(deviceId ? { deviceId: { exact: deviceId } } : {}),
    ...(facingMode ? { facingMode } : {}),
  };
  return (
    <Flex direction="column" w="50%" gap="4" data-testid={`camera-preview-${fieldLabel}`} data-device={deviceId ?? ""}>
      <Text color="gray.400" fontSize="2xl">
        {t(`tab:${fieldLabel}`)}
      </Text>
      <Box borderWidth="2px" borderColor="gray.300" borderRadius="xl" aspectRatio={16 / 9} minH="96" overflow="hidden">
        {deviceId || facingMode ? (
          <Webcam
            key={`${deviceId}-${facingMode}`}
            audio={false}
            videoConstraints={constraints}
            onUserMedia={() => setStarted(true)}
            onUserMediaError={() => setStarted(true)}
            style={{ width: "100%", height: "100%", objectFit: "cover", visibility: started ? "visible" : "hidden" }}
          />
        ) : (
          <Flex direction="column" align="center" justify="center" h="full" color="gray.400">
            <Camera size={96} strokeWidth={1} />
            <Text>{t("error:noConnection")}</Text>
          </Flex>
        )}
      </Box>
    </Flex>
  );
}
