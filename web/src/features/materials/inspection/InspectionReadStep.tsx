import { useEffect, useState } from "react";
import { t } from "../../../app/i18n/t";
import { QrReadStep } from "../../../ui/devices/codes/QrReadStep";
import type { MaterialRecord } from "../../../ui/helpers/materialViews";
import { materialTypeCode } from "../../../ui/helpers/materials";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { buildInspectionRecord, type InspectionRecord } from "./inspectionRecord";
import { allowedTypesOf, type InspectionType } from "./inspectionTypes";
import { InspectionTypeMismatchDialog } from "./InspectionTypeMismatchDialog";
import { MaterialDivergenceDialog } from "./MaterialDivergenceDialog";

const reload = () => window.location.reload();

/** Reads one material, stores its inspection record and sends the flow where that material goes. */
export function InspectionReadStep({ inspectionType }: { inspectionType: InspectionType }) {
  const { setHandlePrevAction, setIsPrevButtonDisabled, setIsNextButtonDisabled, closePanelSteps, setSharedData, setStep, goToNextStep } =
    useStepperContext<InspectionRecord>();
  const accepted = allowedTypesOf(inspectionType);
  const [refused, setRefused] = useState<MaterialRecord>();
  const [divergent, setDivergent] = useState<{ material: MaterialRecord; record: InspectionRecord }>();

  useEffect(() => {
    setHandlePrevAction(closePanelSteps);
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
  }, [setHandlePrevAction, closePanelSteps, setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const goOn = (record: InspectionRecord) => {
    if (record.fallbackStep !== undefined) setStep(record.fallbackStep + 1);
    else goToNextStep();
  };

  const onRead = (material: MaterialRecord) => {
    const code = materialTypeCode(material);
    if (!code) return;
    if (!accepted.includes(code)) return setRefused(material);
    const record = buildInspectionRecord(material, inspectionType);
    if (!record) return setRefused(material);
    setSharedData(record);
    if (material.reference?.hasDivergence === true) setDivergent({ material, record });
    else goOn(record);
  };

  // While a dialog is open the reader is unmounted, so no further code is taken.
  if (refused) return <InspectionTypeMismatchDialog open material={refused} expectedMaterialTypes={accepted} />;
  if (divergent) return <MaterialDivergenceDialog open material={divergent.material} onConfirm={() => goOn(divergent.record)} onClose={reload} />;
  return (
    <QrReadStep
      allowRestrictedTypes
      title={t("qrcode:readWithMaterial", { entity: "Material" })}
      subtitle={t("qrcode:instructions:default", { entity: "Material" })}
      onReadQRCode={(record) => onRead(record as MaterialRecord)}
    />
  );
}
