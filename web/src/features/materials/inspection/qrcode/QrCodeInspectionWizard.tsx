import { ListTodo, Printer, QrCode } from "lucide-react";
import { t } from "../../../../app/i18n/t";
import { KitItemsCheckStep } from "../check/KitItemsCheckStep";
import { InspectionReadStep } from "../InspectionReadStep";
import { InspectionType } from "../inspectionTypes";
import { InspectionStepper } from "../InspectionWizards";
import { InspectionFinalStep } from "../print/InspectionFinalStep";
import { LabelPrintStep } from "../print/LabelPrintStep";
import { QrInspectionConferenceStep } from "./QrInspectionConferenceStep";

/** Read any material; kits and items with linked items are listed; then the record, the label and the end. */
export function QrCodeInspectionWizard() {
  return (
    <InspectionStepper
      steps={[
        { title: t("step:common:read"), icon: <QrCode />, component: <InspectionReadStep inspectionType={InspectionType.QRCODE} /> },
        { title: t("step:inspection:list"), icon: <ListTodo />, component: <KitItemsCheckStep qrCodeListing /> },
        { title: t("step:common:conference"), icon: <Printer />, component: <QrInspectionConferenceStep /> },
        { title: t("step:inspection:print"), icon: <Printer />, component: <LabelPrintStep /> },
        { component: <InspectionFinalStep /> },
      ]}
    />
  );
}
