import { Flex } from "@chakra-ui/react";
import { Printer as PrinterIcon } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { LabelImagesProvider, useLabelImagesReady } from "../../../../ui/devices/printing/labelImages";
import { MaterialLabel } from "../../../../ui/devices/printing/MaterialLabel";
import type { Printer } from "../../../../ui/devices/printing/printer";
import { PrintErrorDialog } from "../../../../ui/devices/printing/PrintErrorDialog";
import { PrinterPicker } from "../../../../ui/devices/printing/PrinterPicker";
import { usePrinters } from "../../../../ui/devices/printing/usePrinters";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { InspectionRecord } from "../inspectionRecord";
import { labelOf, materialsOf, printEntity } from "./printMaterials";
import { TagFailureDialog, useRecordPrintedTags, type TagFailure } from "./PrintedTags";

/** Time the printed labels are given before their tags are recorded. */
export const TAG_DELAY_MS = 3000;

function PrintStepBody() {
  const { sharedData, setIsPrevButtonDisabled, setIsNextButtonDisabled, goToNextStep } = useStepperContext<InspectionRecord | InspectionRecord[]>();
  const materials = materialsOf(sharedData);
  const { entity, count } = printEntity(sharedData);
  const { isFetching, printElementAsZPL } = usePrinters();
  const imagesReady = useLabelImagesReady();
  const recordPrintedTags = useRecordPrintedTags();
  const container = useRef<HTMLDivElement | null>(null);
  const [containerPlaced, setContainerPlaced] = useState(false);
  const [printing, setPrinting] = useState(false);
  const [printFailed, setPrintFailed] = useState(false);
  const [tagFailures, setTagFailures] = useState<TagFailure[]>([]);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
    return () => {
      mounted.current = false;
    };
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  // Every tag is recorded; the wizard moves on only when all were accepted, and each refusal is shown.
  const recordTags = async () => {
    const failures = await recordPrintedTags(materials);
    if (!mounted.current) return;
    if (failures.length > 0) setTagFailures(failures);
    else goToNextStep();
  };

  const print = async (printer: Printer) => {
    setPrinting(true);
    setTagFailures([]);
    try {
      await printElementAsZPL(container.current, printer);
    } catch {
      setPrinting(false);
      setPrintFailed(true);
      return;
    }
    setTimeout(() => {
      if (mounted.current) setPrinting(false);
      void recordTags();
    }, TAG_DELAY_MS);
  };

  return (
    <Flex direction="column" align="center" gap={{ base: 8, xl: 6 }} py={{ base: 6, xl: 4 }} data-testid="label-print-step">
      <TitleBlock icon={PrinterIcon} title={t(printing ? "qrcode:printing" : "qrcode:print")}>
        {t(printing ? "qrcode:printingMessage" : "qrcode:printerSelect", { entity, count })}
      </TitleBlock>
      {/* Beside the labels on the kiosk's screen, so the printer, the only way on, shows without scrolling. */}
      <Flex direction={{ base: "column", xl: "row" }} align={{ base: "center", xl: "flex-start" }} justify="center" gap="8" w="full">
        <Flex
          ref={(element: HTMLDivElement | null) => {
            container.current = element;
            setContainerPlaced(!!element);
          }}
          direction="column"
          align="center"
          gap="4"
          data-testid="label-sheet"
        >
          {materials.map((material, index) => (
            <MaterialLabel key={`${material.materialId ?? material.id}-${index}`} {...labelOf(material)} />
          ))}
        </Flex>
        <Flex direction="column" align="center" gap="4" w={{ base: "full", xl: "lg" }} position={{ xl: "sticky" }} top="0">
          {containerPlaced && !printing ? <PrinterPicker sharedPrintersOnly handlePrint={(printer) => void print(printer)} disabled={!imagesReady} /> : null}
          {printing || isFetching ? <LoadingSpinner data-testid="label-print-spinner" /> : null}
        </Flex>
      </Flex>
      <PrintErrorDialog open={printFailed} onConfirm={() => setPrintFailed(false)} />
      <TagFailureDialog failures={tagFailures} onClose={() => setTagFailures([])} />
    </Flex>
  );
}

/** Prints one label per inspected material on a shared printer, then records each printed tag. */
export function LabelPrintStep() {
  return (
    <LabelImagesProvider>
      <PrintStepBody />
    </LabelImagesProvider>
  );
}
