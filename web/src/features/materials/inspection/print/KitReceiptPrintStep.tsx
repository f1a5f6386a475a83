import { Box } from "@chakra-ui/react";
import { Printer as PrinterIcon } from "lucide-react";
import { useEffect, useRef } from "react";
import { useInspectionMaterialPrintTag } from "../../../../api/inspection/hooks";
import { t } from "../../../../app/i18n/t";
import { useWebViewPrint } from "../../../../ui/devices/printing/useWebViewPrint";
import { reportableError } from "../../../../ui/form/ResultDialog";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { InspectionRecord } from "../inspectionRecord";
import { KitItemsReceipt } from "./KitItemsReceipt";
import { materialsOf } from "./printMaterials";

const PRINT_DELAY_MS = 500;

/** Prints every kit's item list through the web view, records the tags and returns to the final view. */
export function KitReceiptPrintStep({ onClose }: { onClose: () => void }) {
  const { sharedData, setIsPrevButtonDisabled, setIsNextButtonDisabled, setStepperColor } = useStepperContext<InspectionRecord | InspectionRecord[]>();
  const materials = materialsOf(sharedData);
  const printTag = useInspectionMaterialPrintTag();
  const receipts = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  const afterPrint = () => {
    for (const material of materials) {
      printTag.mutate(
        { id: material.materialId as number },
        { onError: (error) => console.error("Failed to record the printed tag:", reportableError(error)) },
      );
    }
    closeRef.current();
  };
  const print = useWebViewPrint({ contentRef: receipts, onAfterPrint: afterPrint });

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
    </Box>
  );
}
