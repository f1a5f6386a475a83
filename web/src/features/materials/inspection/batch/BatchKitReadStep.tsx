import { Box } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { QrReadStep } from "../../../../ui/devices/codes/QrReadStep";
import type { MaterialRecord } from "../../../../ui/helpers/materialViews";
import { isKit, materialTypeCode } from "../../../../ui/helpers/materials";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { InspectionTypeMismatchDialog } from "../InspectionTypeMismatchDialog";
import { MaterialDivergenceDialog } from "../MaterialDivergenceDialog";
import { toBatchKit } from "./batchKits";
import { KitGrid } from "./KitGrid";
import { KitStatusCard } from "./KitStatusCard";
import { useBatchKits } from "./useBatchKits";

const KIT_ONLY = ["KIT"];

/** Every kit on the bench is read first; each joins the list below the reader. */
export function BatchKitReadStep() {
  const { setNextLabel, setIsNextButtonDisabled, setHandlePrevAction, closePanelSteps } = useStepperContext();
  const { kits, kitsQRCodeList, setKits, removeKit } = useBatchKits();
  const [refused, setRefused] = useState<MaterialRecord>();
  const [divergent, setDivergent] = useState<MaterialRecord>();

  useEffect(() => {
    setHandlePrevAction(closePanelSteps);
    setNextLabel(t("action:inspect", { label: "materials" }));
    setIsNextButtonDisabled(kits.length === 0);
  }, [kits.length, closePanelSteps, setHandlePrevAction, setNextLabel, setIsNextButtonDisabled]);

  const onRead = (material: MaterialRecord) => {
    if (!materialTypeCode(material)) return;
    if (!isKit(material)) return setRefused(material);
    const kit = toBatchKit(material);
    if (!kit) return;
    setKits((current = []) => (current.some((entry) => entry.barcode === kit.barcode) ? current : [...current, kit]));
    if (material.reference?.hasDivergence === true) setDivergent(material);
  };

  // The reader rests under a dialog, so no code is taken while one is open.
  if (refused) return <InspectionTypeMismatchDialog open material={refused} expectedMaterialTypes={KIT_ONLY} onClose={() => setRefused(undefined)} />;
  if (divergent)
    return <MaterialDivergenceDialog open material={divergent} onConfirm={() => setDivergent(undefined)} onClose={() => setDivergent(undefined)} />;
  return (
    <QrReadStep
      allowRestrictedTypes
      qrCodeList={kitsQRCodeList}
      title={t("qrcode:readWithEntity", { entity: "kit" })}
      subtitle={t("qrcode:instructions:default", { entity: "kit" })}
      alreadyScannedTitle={t("qrcode:qrAlreadyScanned:title", { entity: "kit" })}
      alreadyScannedDescription={t("qrcode:qrAlreadyScanned:message", { entity: "kit" })}
      onReadQRCode={(record) => onRead(record as MaterialRecord)}
    >
      <Box pb="48">
        <KitGrid data-testid="batch-kits">
          {kits.map((kit) => (
            <KitStatusCard key={kit.id} data={kit as MaterialRecord} showItemCount status="pending" onDelete={() => removeKit(kit)} />
          ))}
        </KitGrid>
      </Box>
    </QrReadStep>
  );
}
