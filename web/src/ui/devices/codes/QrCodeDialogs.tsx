import { t } from "../../../app/i18n/t";
import { ErrorDialog, SuccessDialog } from "../../dialogs/StatusDialogs";
import type { MessageDialogProps } from "../../dialogs/MessageDialog";
import { AlreadyScannedDialog, MaterialInUseDialog, MaterialNotAllowedDialog, SurgeryMaterialMismatchDialog, UnknownQrCodeDialog } from "./CodeErrorDialogs";
import type { MaterialRecord, QrCodeErrorsState } from "./useQrCodeErrors";

export interface QrCodeDialogsProps extends QrCodeErrorsState {
  successDialog?: MessageDialogProps & { onConfirm?: () => void };
  existingQRCodeDialog?: { material?: MaterialRecord; title?: string; description?: string; onClose?: () => void };
  customCloseUnexistingQRCode?: () => void;
}

/** The dialog of each refusal; every one of them lets the reader go on when it closes. */
export function QrCodeDialogs(props: QrCodeDialogsProps) {
  const { successDialog, existingQRCodeDialog, customCloseUnexistingQRCode, handleResetQRCode, resetQRCode } = props;
  const closeSuccess = () => {
    props.setOpenSuccessDialog(false);
    resetQRCode();
    successDialog?.onConfirm?.();
  };
  const closeUnexisting = customCloseUnexistingQRCode ?? handleResetQRCode;
  const existing = existingQRCodeDialog?.material ?? props.existingMaterial;
  const closeExisting = existingQRCodeDialog?.onClose ?? handleResetQRCode;
  return (
    <>
      {successDialog ? (
        <SuccessDialog noCloseButton animation={false} {...successDialog} open={props.openSuccessDialog} onConfirm={closeSuccess} onClose={closeSuccess} />
      ) : null}
      <UnknownQrCodeDialog open={props.openUnexistingQRCode} onConfirm={closeUnexisting} onClose={closeUnexisting} />
      <AlreadyScannedDialog
        open={!!existing}
        material={existing}
        title={existingQRCodeDialog?.title ?? props.existingMaterialTitle}
        description={existingQRCodeDialog?.description ?? props.existingMaterialMessage}
        titleKey="qrcode:qrAlreadyScannedGeneric:title"
        messageKey="qrcode:qrAlreadyScannedGeneric:message"
        onClose={closeExisting}
      />
      <SurgeryMaterialMismatchDialog open={!!props.surgeryMaterialMismatch} data={props.surgeryMaterialMismatch} onClose={handleResetQRCode} />
      <MaterialNotAllowedDialog
        open={!!props.materialNotAllowed}
        material={props.materialNotAllowed}
        onConfirm={handleResetQRCode}
        onClose={handleResetQRCode}
      />
      <MaterialInUseDialog
        open={!!props.materialInUse}
        material={props.materialInUse?.material}
        surgery={props.materialInUse?.surgery}
        onConfirm={handleResetQRCode}
        onClose={handleResetQRCode}
      />
      <ErrorDialog open={props.openUnknownError} noCloseButton message={t("error:tryAgain")} onConfirm={handleResetQRCode} />
    </>
  );
}
