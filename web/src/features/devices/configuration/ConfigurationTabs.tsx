import { Flex, Text } from "@chakra-ui/react";
import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { TextField } from "../../../ui/form/TextField";
import { useScreen } from "../../../ui/shell/useScreen";
import { useTabsContext } from "../../../ui/tabs/tabsContext";
import { CameraPreview } from "./CameraPreview";

/** The kiosk's general values, read only; on Android the screen cannot save. */
export function GeneralTab() {
  const { isAndroid } = useScreen();
  const { setIsNextButtonDisabled } = useTabsContext();
  useEffect(() => {
    if (isAndroid) setIsNextButtonDisabled(true);
  }, [isAndroid, setIsNextButtonDisabled]);
  return (
    <Flex direction="column" gap="6" data-testid="general-tab">
      <TextField name="totemType" disabled placeholder={t("label:totemType")} />
      <TextField name="totemProfile" disabled placeholder={t("label:totemProfile")} />
      <TextField name="serverAddress" disabled placeholder={t("placeholder:urlExample")} />
      <TextField name="thermometerDirectory" disabled placeholder={"D:\\name\\PCsensor\\Data\\TEMPerHUM"} />
      <Flex align="center" gap="2">
        <TextField name="inactivityMinutes" type="number" disabled placeholder="10" />
        <Text fontSize="2xl">Min.</Text>
      </Flex>
    </Flex>
  );
}

export interface CameraTabProps {
  camerasQty: number;
  cameraLogin?: string;
  cameraSensor?: string;
  deviceCount: number;
  onSwap: () => void;
}

/** Live previews of the sign-in and photograph cameras, and the swap between them. */
export function CameraTab({ camerasQty, cameraLogin, cameraSensor, deviceCount, onSwap }: CameraTabProps) {
  const { isWindows } = useScreen();
  return (
    <Flex direction="column" align="center" gap="8" data-testid="camera-tab">
      <Flex w="full" gap="6">
        <CameraPreview
          fieldLabel="cameraLogin"
          deviceId={isWindows && cameraLogin ? cameraLogin : undefined}
          facingMode={isWindows && cameraLogin ? undefined : "user"}
        />
        {camerasQty > 1 ? (
          <CameraPreview
            fieldLabel="cameraSensor"
            deviceId={isWindows && cameraSensor ? cameraSensor : undefined}
            facingMode={isWindows && cameraSensor ? undefined : "environment"}
          />
        ) : null}
      </Flex>
      {isWindows && camerasQty > 1 && deviceCount > 1 ? (
        <OutlineButton w="300px" onClick={onSwap} data-testid="swap-cameras">
          {t("action:change")}
        </OutlineButton>
      ) : null}
    </Flex>
  );
}

/** The calibration values, shown and never changed here. */
export function CalibrationTab({ hasSensor }: { hasSensor: boolean }) {
  return (
    <Flex direction="column" gap="6" data-testid="calibration-tab">
      {hasSensor ? <TextField name="sensorCheck" disabled placeholder="sensorCheck" /> : null}
      <TextField name="qrCodeCheck" disabled placeholder="qrCodeCheck" />
      <TextField name="touchscreenCheck" disabled placeholder="touchscreenCheck" />
    </Flex>
  );
}
