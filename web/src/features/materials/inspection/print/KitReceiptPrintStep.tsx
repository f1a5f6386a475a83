import { Box } from "@chakra-ui/react";
import { Printer as PrinterIcon } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { useWebViewPrint } from "../../../../ui/devices/printing/useWebViewPrint";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { InspectionRecord } from "../inspectionRecord";
import { KitItemsReceipt } from "./KitItemsReceipt";
import { materialsOf } from "./printMaterials";
import { TagFailureDialog, useRecordPrintedTags, type TagFailure } from "./PrintedTags";

const PRINT_DELAY_MS = 500;

/** Prints every kit's item list through the web view, records the tags and returns to the final view. */
export function KitReceiptPrintStep({ onClose }: { onClose: () => void }) {
  const { sharedData, setIsPrevButtonDisabled, setIsNextButtonDisabled, setStepperColor } = useStepperContext<InspectionRecord | InspectionRecord[]>();
  const materials = materialsOf(sharedData);
  const recordPrintedTags = useRecordPrintedTags();
  const [tagFailures, setTagFailures] = useState<TagFailure[]>([]);
  const receipts = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  // The step waits for the tags' answers: the refused ones are shown before it returns to the final view.
  const afterPrint = async () => {
    const failures = await recordPrintedTags(materials);
    if (failures.length > 0) setTagFailures(failures);
    else closeRef.current();
  };
  const print = useWebViewPrint({ contentRef: receipts, onAfterPrint: () => void afterPrint() });

  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setIsNextButtonDisabled(false);
    setStepperColor("green");
    const timer = setTimeout(() => print(), PRINT_DELAY_MS);
    return () => clearTimeout(timer);
    // Printed once on entry.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <Box data-testid="kit-receipt-print">
      <TitleBlock icon={PrinterIcon} title={t("qrcode:printingList")}>
        {t("qrcode:printingMessage", { entity: "kit", count: materials.length })}
      </TitleBlock>
      <LoadingSpinner />
      <Box display="none">
        <Box ref={receipts}>
          {materials.map((material, index) => (
            <KitItemsReceipt key={`${material.id}-${index}`} kit={material} />
          ))}
        </Box>
      </Box>
      <TagFailureDialog failures={tagFailures} onClose={() => closeRef.current()} />
    </Box>
  );
}
