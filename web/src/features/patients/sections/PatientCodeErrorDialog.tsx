import { materialEntityKey } from "../../../ui/helpers/materials";
import { TransText } from "../../../app/i18n/TransText";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import type { PatientBarcodeLookup } from "./usePatientBarcodeLookup";

/** The dialog of a read code that is no patient's; a material's code shows the material's card. */
export function PatientCodeErrorDialog({ lookup }: { lookup: PatientBarcodeLookup }) {
  const { qrCodeError, materialFromBarcode, closeQRCodeErrorDialog } = lookup;
  if (!qrCodeError) return null;
  return (
    <ErrorDialog
      open
      noCloseButton
      title={qrCodeError.title}
      message={<TransText i18nKey={qrCodeError.message} values={{ entityType: materialEntityKey(materialFromBarcode) }} />}
      confirmButtonLabel="close"
      onConfirm={closeQRCodeErrorDialog}
      onClose={closeQRCodeErrorDialog}
      data-testid="patient-code-error"
    >
      {materialFromBarcode ? (
        <ImageCard
          image={materialFromBarcode.photo}
          title={materialFromBarcode.name ?? undefined}
          previewItems={{ name: materialFromBarcode.name ?? "", photo: materialFromBarcode.photo }}
        />
      ) : null}
    </ErrorDialog>
  );
}
