import { IconButton } from "@chakra-ui/react";
import { QrCode } from "lucide-react";
import { useEffect, useState } from "react";
import { t } from "../../../app/i18n/t";
import { isAndroidPlatform } from "../../../app/native";
import { PatientQrDialog } from "../medical-record/PatientQrDialog";
import type { PatientBarcodeLookup } from "./usePatientBarcodeLookup";

/** Android kiosks only: the camera reader of the patient's code, beside the page title. */
export function PatientCameraCodeButton({ disabled, lookup }: { disabled: boolean; lookup: PatientBarcodeLookup }) {
  const [open, setOpen] = useState(false);
  const { isFetchingPatient, setBarcodeToFetch } = lookup;
  useEffect(() => {
    if (isFetchingPatient) setOpen(false);
  }, [isFetchingPatient]);
  if (!isAndroidPlatform()) return null;
  return (
    <>
      <IconButton
        aria-label={t("qrcode:read")}
        variant="ghost"
        disabled={disabled}
        onClick={() => setOpen((current) => !current)}
        data-testid="patient-camera-code"
      >
        <QrCode />
      </IconButton>
      <PatientQrDialog
        open={open}
        onClose={() => setOpen(false)}
        onReadQRCode={(code) => {
          if (isFetchingPatient) return;
          setBarcodeToFetch(code);
          setOpen(false);
        }}
      />
    </>
  );
}
