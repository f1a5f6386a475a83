import { t } from "../../../../app/i18n/t";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { QrReadStep, type QrReadStepProps } from "../../../../ui/devices/codes/QrReadStep";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { stockViewPath, type StockLookupResult } from "./stockViewPath";
import { useMaterialOrPatientLookup } from "./useMaterialOrPatientLookup";

/** Reads any printed code and opens what it belongs to: a material's details or a patient's page. */
export function StockViewScreen() {
  const { navigate, goToHome } = useAppNavigation();
  return (
    <FullScreenDialog open noConfirmButton onClose={goToHome}>
      <QrReadStep
        allowRestrictedTypes
        title={t("qrcode:read")}
        subtitle="qrcode:instructions:toViewDetails"
        graphqlRequest={useMaterialOrPatientLookup as unknown as QrReadStepProps["graphqlRequest"]}
        onReadQRCode={(result) => {
          // A record without a page of its own opens nothing; reading goes on.
          const path = stockViewPath(result as unknown as StockLookupResult);
          if (path) navigate(path);
        }}
      />
    </FullScreenDialog>
  );
}
