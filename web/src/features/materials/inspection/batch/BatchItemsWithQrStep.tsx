import { VStack } from "@chakra-ui/react";
import { useEffect, useRef, useState } from "react";
import type { CodeMaterialTypeEnum } from "../../../../api/enums";
import { t } from "../../../../app/i18n/t";
import { QrReadStep } from "../../../../ui/devices/codes/QrReadStep";
import type { MaterialRecord } from "../../../../ui/helpers/materialViews";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { batchHasItemCode, checkCodedItem, kitNameOfReadCode, type BatchKit } from "./batchKits";
import { KitSections } from "./KitGrid";
import { KitItemCounter } from "./KitItemCounter";
import { KitItemsDialog } from "./KitItemsDialog";
import { KitStatusCard } from "./KitStatusCard";
import { ReadHighlight } from "./ReadHighlight";
import { useBatchKits } from "./useBatchKits";

/** How long the step waits for the item to be put into its highlighted kit. */
export const LOCK_MS = 2000;
const KIT_ITEM_ONLY: CodeMaterialTypeEnum[] = ["KIT_ITEM"];

type KitItemReference = { kit?: { id?: number } | null };

/** Loose items are read and each is put into the kit the screen highlights. */
export function BatchItemsWithQrStep() {
  const { setNextLabel, setIsNextButtonDisabled, setIsPrevButtonDisabled } = useStepperContext();
  const { kits, itemsQRCodeList, pendingKitsWithQRCode, checkedKitsWithQRCode, setKits, removeKit } = useBatchKits();
  const latest = useRef(kits);
  latest.current = kits;
  const [highlight, setHighlight] = useState<{ kitId: number; at: number }>();
  const [locked, setLocked] = useState(false);
  const lockTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const [shownKitId, setShownKitId] = useState<number>();

  useEffect(() => {
    setNextLabel(t("action:complete", { label: "" }));
    setIsNextButtonDisabled(locked);
    setIsPrevButtonDisabled(locked);
  }, [locked, setNextLabel, setIsNextButtonDisabled, setIsPrevButtonDisabled]);
  useEffect(() => () => clearTimeout(lockTimer.current), []);

  const onRead = (material: MaterialRecord) => {
    const kitId = (material.reference as KitItemReference | undefined)?.kit?.id;
    const next = checkCodedItem(latest.current, kitId, String(material.barcode ?? ""));
    if (!next || kitId === undefined) return;
    latest.current = next;
    setKits(next);
    setHighlight({ kitId, at: Date.now() });
    // Reads during the lock are applied at once; the lock ends 2 s after the read that began it.
    if (lockTimer.current) return;
    setLocked(true);
    lockTimer.current = setTimeout(() => {
      lockTimer.current = undefined;
      setLocked(false);
      setHighlight(undefined);
    }, LOCK_MS);
  };

  const card = (kit: BatchKit, completed: boolean) => {
    const animate = highlight?.kitId === kit.id;
    return (
      // A new highlight builds the card anew, so its animation starts over.
      <ReadHighlight key={animate ? `${kit.id}-${highlight?.at}` : kit.id} animate={animate}>
        <KitStatusCard
          data={kit as MaterialRecord}
          description={<KitItemCounter kit={kit} withQRCode />}
          status={completed ? "completed" : "pending"}
          variant={completed ? "SUCCESS" : "WARNING"}
          onClick={() => setShownKitId((id) => (id === kit.id ? undefined : kit.id))}
          onDelete={() => removeKit(kit)}
        />
      </ReadHighlight>
    );
  };
  const shownKit = kits.find((kit) => kit.id === shownKitId);

  return (
    <QrReadStep
      allowRestrictedTypes
      expectedMaterialTypes={KIT_ITEM_ONLY}
      qrCodeList={itemsQRCodeList}
      validateQRCode={(code) => batchHasItemCode(latest.current, code)}
      withQRCodeIcon={!locked}
      title={locked ? t("common:attention") : t("qrcode:readWithEntities", { entities: t("plural:item_other") })}
      subtitle={locked ? "inspection:batch:qrCodeLoading" : "inspection:batch:qrCodeItem"}
      alreadyScannedTitle={t("qrcode:qrAlreadyScanned:title", { entity: "kitItem" })}
      alreadyScannedDescription={(code) => t("qrcode:qrAlreadyScannedWithKit:message", { kitName: kitNameOfReadCode(latest.current, code) })}
      onReadQRCode={(record) => onRead(record as MaterialRecord)}
      data-locked={locked}
    >
      {locked ? <LoadingSpinner data-testid="batch-lock-spinner" /> : null}
      <VStack align="stretch" gap="8" pb="48">
        <KitSections pending={pendingKitsWithQRCode} conferred={checkedKitsWithQRCode} card={card} />
      </VStack>
      {shownKit ? <KitItemsDialog kit={shownKit} onClose={() => setShownKitId(undefined)} onConfirm={() => setShownKitId(undefined)} /> : null}
    </QrReadStep>
  );
}
