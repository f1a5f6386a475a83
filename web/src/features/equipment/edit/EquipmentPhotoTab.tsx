import { Flex, Image } from "@chakra-ui/react";
import { useRef, useState } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { CameraCapture, type CameraCaptureHandle } from "../../../ui/devices/camera/CameraCapture";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { imageOrPlaceholder } from "../../../ui/helpers/images";
import type { EquipmentFormValues } from "../data/equipmentSchema";

/** The equipment's photo, replaced by a new one from the camera. */
export function EquipmentPhotoTab() {
  const { form } = useFormContext<EquipmentFormValues>();
  const photo = form.watch("photo");
  const camera = useRef<CameraCaptureHandle>(null);
  const [taking, setTaking] = useState(false);
  const [cameraReady, setCameraReady] = useState(false);
  if (taking) {
    return (
      <Flex direction="column" align="center" gap="6" data-testid="equipment-photo-tab">
        <CameraCapture
          ref={camera}
          onLoadCamera={() => setCameraReady(true)}
          onFinishCrop={(image) => {
            form.setValue("photo", image, DEFAULT_SET_VALUE_OPTIONS);
            setTaking(false);
          }}
        />
        <ActionButton flex="none" minW="60" disabled={!cameraReady} onClick={() => camera.current?.handleCapture()} data-testid="photo-tab-photograph">
          {t("action:photograph")}
        </ActionButton>
      </Flex>
    );
  }
  return (
    <Flex direction="column" align="center" gap="6" data-testid="equipment-photo-tab">
      <Image src={imageOrPlaceholder(photo)} alt="" maxW="680px" borderRadius="2xl" data-testid="equipment-photo" />
      <OutlineButton flex="none" minW="60" onClick={() => setTaking(true)} data-testid="photo-tab-replace">
        {t("action:replacePhoto")}
      </OutlineButton>
    </Flex>
  );
}
