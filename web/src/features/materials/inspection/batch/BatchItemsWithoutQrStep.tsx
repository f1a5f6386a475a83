import { VStack } from "@chakra-ui/react";
import { ListChecks } from "lucide-react";
import { useEffect, useState } from "react";
import { t } from "../../../../app/i18n/t";
import type { MaterialRecord } from "../../../../ui/helpers/materialViews";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { DivergenceReasonDialog } from "../divergence/DivergenceReasonDialog";
import { kitItemHasCode } from "../inspectionRecord";
import { checkPackages, markPendingDivergent, toggleItem, uncheckedItems, type BatchKit } from "./batchKits";
import { KitSections } from "./KitGrid";
import { KitItemCounter } from "./KitItemCounter";
import { KitItemsDialog } from "./KitItemsDialog";
import { KitStatusCard } from "./KitStatusCard";
import { useBatchKits } from "./useBatchKits";

const CONFERENCE_STEP = 3;

/** Items without a code are ticked by sight; kits left incomplete each get a reason. */
export function BatchItemsWithoutQrStep() {
  const { setNextLabel, setHandleNextAction, setStep } = useStepperContext();
  const { kits, checkedKits, pendingCheckKits, setKits, removeKit } = useBatchKits();
  const [shownKitId, setShownKitId] = useState<number>();
  const [askReasons, setAskReasons] = useState(false);

  useEffect(() => {
    setKits((current = []) => checkPackages(current));
  }, [setKits]);

  const pending = pendingCheckKits.length > 0;
  useEffect(() => {
    setNextLabel(t("action:complete", { label: "" }));
    setHandleNextAction(() => (pending ? setAskReasons(true) : setStep(CONFERENCE_STEP)));
  }, [pending, setNextLabel, setHandleNextAction, setStep]);

  const card = (kit: BatchKit, completed: boolean) => (
    <KitStatusCard
      key={kit.id}
      data={kit as MaterialRecord}
      description={<KitItemCounter kit={kit} />}
      status={completed ? "completed" : "pending"}
      variant={completed ? "SUCCESS" : "WARNING"}
      onClick={kit.kitItems.some((item) => !kitItemHasCode(item)) ? () => setShownKitId(kit.id) : undefined}
      onDelete={() => removeKit(kit)}
    />
  );
  const shownKit = kits.find((kit) => kit.id === shownKitId);

  return (
    <VStack align="stretch" gap="8" py="6" pb="48" data-testid="batch-items-without-qr">
      <TitleBlock icon={ListChecks} title={t("inspection:batch:noQRCodeItems")}>
        {t("inspection:batch:selectNoQRCodeItems")}
      </TitleBlock>
      <KitSections pending={pendingCheckKits} conferred={checkedKits} card={card} />
      {shownKit ? (
        <KitItemsDialog
          kit={shownKit}
          handleSelectItem={(index) => setKits((current = []) => toggleItem(current, shownKit.id, index))}
          onClose={() => setShownKitId(undefined)}
          onConfirm={() => setShownKitId(undefined)}
        />
      ) : null}
      {askReasons ? (
        <DivergenceReasonDialog
          kitsId={pendingCheckKits.map((kit) => kit.id)}
          kitDivergenceOptions={pendingCheckKits.map((kit) => ({ label: `KIT - ${kit.name ?? ""}`, value: kit.id, kitItems: uncheckedItems(kit) }))}
          title={t("inspection:batch:kitsNotConferred")}
          message="inspection:batch:continueWithDivergence"
          onConfirm={() => {
            setKits((current = []) => markPendingDivergent(current));
            setStep(CONFERENCE_STEP);
          }}
          onClose={() => setAskReasons(false)}
        />
      ) : null}
    </VStack>
  );
}
