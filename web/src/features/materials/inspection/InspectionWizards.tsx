import { Gauge, ListTodo, PackageCheck, Printer, QrCode } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { Stepper } from "../../../ui/wizard/Stepper";
import type { StepDescriptor } from "../../../ui/wizard/stepperContext";
import { KitItemsCheckStep } from "./check/KitItemsCheckStep";
import { InspectionReadStep } from "./InspectionReadStep";
import { InspectionResultStep } from "./InspectionResultStep";
import { InspectionSensorStep } from "./InspectionSensorStep";
import { InspectionType } from "./inspectionTypes";
import { InspectionFinalStep } from "./print/InspectionFinalStep";
import { LabelPrintStep } from "./print/LabelPrintStep";

const sensor = (): StepDescriptor => ({ title: t("step:common:sensor"), icon: <PackageCheck />, component: <InspectionSensorStep /> });
const read = (kind: InspectionType): StepDescriptor => ({
  title: t("step:common:read"),
  icon: <QrCode />,
  component: <InspectionReadStep inspectionType={kind} />,
});

/** Closing any inspection asks first and goes one entry back in the history. */
export function InspectionStepper({ steps, customFinalColor = true }: { steps: StepDescriptor[]; customFinalColor?: boolean }) {
  return <Stepper steps={steps} confirmBeforeClose customFinalColor={customFinalColor} onClose={() => window.history.back()} />;
}

/** Sensor, read, the kit's items, result, label and the final step. */
export function FullInspectionWizard() {
  return (
    <InspectionStepper
      steps={[
        sensor(),
        read(InspectionType.FULL),
        { title: t("step:inspection:list"), icon: <ListTodo />, component: <KitItemsCheckStep /> },
        { title: t("step:inspection:title"), icon: <Gauge />, component: <InspectionResultStep /> },
        { title: t("step:inspection:print"), icon: <Printer />, component: <LabelPrintStep /> },
        { component: <InspectionFinalStep /> },
      ]}
    />
  );
}

/** Sensor, read and the result: no item check and no label. */
export function LightInspectionWizard() {
  return <InspectionStepper steps={[sensor(), read(InspectionType.LIGHT), { component: <InspectionResultStep isLight /> }]} />;
}
