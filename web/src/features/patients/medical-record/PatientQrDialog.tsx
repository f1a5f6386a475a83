import { t } from "../../../app/i18n/t";
import { LazyQrCameraReader } from "../../../ui/devices/codes/LazyQrCameraReader";
import { FullScreenDialog, type FullScreenDialogProps } from "../../../ui/dialogs/FullScreenDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

export interface PatientQrDialogProps extends Omit<FullScreenDialogProps, "onClose"> {
  onReadQRCode: (code: string) => void;
  onClose?: () => void;
  open: boolean;
}

/** The camera code reader of Android kiosks; closing it without a handler reloads the route. */
export function PatientQrDialog({ onReadQRCode, onClose, open, ...dialogProps }: PatientQrDialogProps) {
  const { refreshPage } = useAppNavigation();
  const close = () => (onClose ? onClose() : refreshPage());
  return (
    <FullScreenDialog open={open} noConfirmButton onClose={close} onCloseFromIcon={close} {...dialogProps}>
      {open ? (
        <LazyQrCameraReader
          enabled
          isCameraActive={open}
          subtitle={t("qrcode:instructions:default", { entity: t("entity:patient") })}
          onReadQRCode={onReadQRCode}
        />
      ) : null}
    </FullScreenDialog>
  );
}
