import { Camera } from "lucide-react";
import { useRef, useState } from "react";
import { t } from "../../../app/i18n/t";
import { FullScreenDialog } from "../../dialogs/FullScreenDialog";
import { TitleBlock } from "../../titles/TitleBlock";
import { CameraCapture, type CameraCaptureHandle } from "./CameraCapture";

export interface CameraDialogProps {
  open: boolean;
  /** The catalogue key of what is photographed, named in the title. */
  entityKey: string;
  onClose: () => void;
  /** The cropped PNG data URL; the dialog closes once it is handed over. */
  onPhoto: (dataUrl: string) => void;
}

/** A full-screen camera: photograph starts the countdown, the finished crop is the photo. */
export function CameraDialog({ open, entityKey, onClose, onPhoto }: CameraDialogProps) {
  const camera = useRef<CameraCaptureHandle>(null);
  const [ready, setReady] = useState(false);
  const close = () => {
    setReady(false);
    onClose();
  };
  return (
    <FullScreenDialog
      open={open}
      noCloseIcon
      confirmButtonLabel="photograph"
      disabledConfirmButton={!ready}
      onConfirm={() => camera.current?.handleCapture()}
      onClose={close}
      data-testid="camera-dialog"
    >
      <TitleBlock title={t("register:photo:title", { entity: t(entityKey) })} icon={Camera}>
        {t("register:photo:positionCamera")}
      </TitleBlock>
      <CameraCapture
        ref={camera}
        showSwitchCameraButton
        onLoadCamera={() => setReady(true)}
        onFinishCrop={(image) => {
          onPhoto(image);
          close();
        }}
      />
    </FullScreenDialog>
  );
}
