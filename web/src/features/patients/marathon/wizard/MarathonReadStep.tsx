import { Flex } from "@chakra-ui/react";
import { useCallback, useEffect, useState } from "react";
import type { SurgeryMarathonMaterial } from "../../../../api/fragments/surgeryMarathon";
import { t } from "../../../../app/i18n/t";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import type { MaterialRecord } from "../../../../ui/cards/materialRecord";
import { QrReadStep } from "../../../../ui/devices/codes/QrReadStep";
import { LabeledDivider } from "../../../../ui/layout/LabeledDivider";
import { CountBar } from "../../../../ui/lists/CountBar";
import { FilterProvider } from "../../../../ui/lists/FilterProvider";
import { useScreen } from "../../../../ui/shell/useScreen";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { entryMaterial } from "../form/marathonMaterials";
import { useMarathonMaterials } from "../form/useMarathonMaterials";
import { MarathonMaterialGrid } from "../MarathonMaterialGrid";
import type { MarathonAction } from "../marathonRules";
import { MarathonMaterialPicker } from "./MarathonMaterialPicker";
import { MarathonProcessDialog } from "./MarathonProcessDialogs";

function ReadingView({ action, onAddManually }: { action: MarathonAction; onAddManually: () => void }) {
  const { materials, qrCodeList, pendingMaterials, hasMaterials, hasPendingMaterials, addMaterial, removeMaterial } = useMarathonMaterials();
  const { setPrevLabel, setNextLabel, setIsPrevButtonDisabled, setIsNextButtonDisabled, setHandlePrevAction, setHandleNextAction } = useStepperContext();
  const [settling, setSettling] = useState<SurgeryMarathonMaterial>();

  // The whole footer is this view's own: the picker shown before it leaves its captions behind.
  useEffect(() => {
    setPrevLabel("back");
    setNextLabel("next");
    setHandlePrevAction(undefined);
    setHandleNextAction(undefined);
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(hasPendingMaterials);
  }, [hasPendingMaterials, setPrevLabel, setNextLabel, setIsPrevButtonDisabled, setIsNextButtonDisabled, setHandlePrevAction, setHandleNextAction]);

  const onRead = (record: MaterialRecord) => {
    if (record.barcode && materials.some((material) => material.barcode === record.barcode)) return;
    addMaterial(record);
  };

  return (
    <Flex direction="column" gap="8" w="full" pb="6" data-testid="marathon-read-step">
      <QrReadStep
        qrCodeList={qrCodeList}
        title={t(hasMaterials ? "qrcode:continueReading" : "qrcode:read")}
        subtitle={t("qrcode:instructions:default", { entity: t("common:material") })}
        onReadQRCode={onRead}
      />
      <Flex direction="column" gap="6" px={{ base: 8, lg: 16 }}>
        <LabeledDivider>{t("common:or")}</LabeledDivider>
        <OutlineButton alignSelf="center" flex="none" minW="72" onClick={onAddManually} data-testid="marathon-add-manually">
          {t("action:addManually")}
        </OutlineButton>
        {hasPendingMaterials ? (
          <>
            <CountBar
              bg="orange.500"
              title={t(`marathon:${action}:pendingMaterials:title`)}
              count={pendingMaterials.length}
              data-testid="marathon-pending-bar"
            />
            <MarathonMaterialGrid
              data-testid="marathon-pending-grid"
              entries={pendingMaterials.map((entry) => ({ key: entry.materialId, material: entryMaterial(entry), onClick: () => setSettling(entry) }))}
            />
          </>
        ) : null}
        {hasMaterials ? (
          <>
            <CountBar title={t(`marathon:${action}:processedMaterials:title`)} count={materials.length} data-testid="marathon-processed-bar" />
            <MarathonMaterialGrid
              data-testid="marathon-processed-grid"
              entries={materials.map((material) => ({
                key: String(material.id),
                material,
                ring: material.isProcessed ? "green.500" : "orange.500",
                onDelete: () => removeMaterial(material.id),
              }))}
            />
          </>
        ) : null}
      </Flex>
      <MarathonProcessDialog action={action} material={settling ? { ...entryMaterial(settling) } : undefined} onClose={() => setSettling(undefined)} />
    </Flex>
  );
}

/** Reads the materials by code (or adds them by hand) until nothing of the marathon is pending. */
export function MarathonReadStep({ action }: { action: MarathonAction }) {
  const { isFull } = useScreen();
  const [addingManually, setAddingManually] = useState(false);
  const backToReading = useCallback(() => setAddingManually(false), []);
  if (!addingManually) return <ReadingView action={action} onAddManually={() => setAddingManually(true)} />;
  return (
    <FilterProvider initialItemsPerPage={isFull ? 12 : 9}>
      <MarathonMaterialPicker onConfirm={backToReading} />
    </FilterProvider>
  );
}
