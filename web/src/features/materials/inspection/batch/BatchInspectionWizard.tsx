import { Archive, ArchiveX, CircleCheckBig, Printer, QrCode } from "lucide-react";
import { t } from "../../../../app/i18n/t";
import { InspectionStepper } from "../InspectionWizards";
import { BatchPrintStep } from "./BatchPrintStep";
import { BatchInspectionConferenceStep } from "./BatchInspectionConferenceStep";
import { BatchInspectionFinalStep } from "./BatchInspectionFinalStep";
import { BatchItemsWithoutQrStep } from "./BatchItemsWithoutQrStep";
import { BatchItemsWithQrStep } from "./BatchItemsWithQrStep";
import { BatchKitReadStep } from "./BatchKitReadStep";

/** Many kits in one pass: their codes, the loose coded items, the code-less ones, reasons, labels. */
export function BatchInspectionWizard() {
  return (
    <InspectionStepper
      customFinalColor={false}
      steps={[
        { title: t("step:common:read"), icon: <QrCode />, component: <BatchKitReadStep /> },
        { title: t("step:inspection:itemsWithQRCode"), icon: <Archive />, component: <BatchItemsWithQrStep /> },
        { title: t("step:inspection:itemsWithoutQRCode"), icon: <ArchiveX />, component: <BatchItemsWithoutQrStep /> },
        { title: t("step:common:conference"), icon: <CircleCheckBig />, component: <BatchInspectionConferenceStep /> },
        { title: t("step:inspection:print"), icon: <Printer />, component: <BatchPrintStep /> },
        { component: <BatchInspectionFinalStep /> },
      ]}
    />
  );
}
