import { Flex } from "@chakra-ui/react";
import { Printer as PrinterIcon } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { t } from "../../../app/i18n/t";
import { LabelImagesProvider, useLabelImagesReady } from "../../../ui/devices/printing/labelImages";
import { ManualLabelSheet } from "../../../ui/devices/printing/ManualLabelSheet";
import type { Printer } from "../../../ui/devices/printing/printer";
import { PrintErrorDialog } from "../../../ui/devices/printing/PrintErrorDialog";
import { PrinterPicker } from "../../../ui/devices/printing/PrinterPicker";
import { usePrinters } from "../../../ui/devices/printing/usePrinters";
import { useFormContext } from "../../../ui/form/formContext";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { MANUAL_LABEL_FIELDS, type ManualLabelFormValues } from "./manualLabelForm";

/** Time the last label is given before the wizard moves on. */
const AFTER_PRINT_DELAY_MS = 300;

function PrintStepBody() {
  const { form } = useFormContext<ManualLabelFormValues>();
  const { setIsPrevButtonDisabled, setIsNextButtonDisabled, goToNextStep } = useStepperContext();
  const { isFetching, printElementAsZPL } = usePrinters(true);
  const imagesReady = useLabelImagesReady();
  const labels = form.getValues(MANUAL_LABEL_FIELDS.CREATED_LABELS) ?? [];
  const container = useRef<HTMLDivElement | null>(null);
  const [containerPlaced, setContainerPlaced] = useState(false);
  const placeContainer = useCallback((element: HTMLDivElement | null) => {
    container.current = element;
    setContainerPlaced(!!element);
  }, []);
  const [printing, setPrinting] = useState(false);
  const [failed, setFailed] = useState(false);

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const print = async (printer: Printer) => {
    setPrinting(true);
    setFailed(false);
    try {
      await printElementAsZPL(container.current, printer);
      await new Promise((resolve) => setTimeout(resolve, AFTER_PRINT_DELAY_MS));
      setPrinting(false);
      goToNextStep();
    } catch {
      setPrinting(false);
      setFailed(true);
    }
  };

  return (
    <Flex direction="column" align="center" gap="8" py="6" data-testid="manual-label-print">
      <TitleBlock icon={PrinterIcon} title={t(printing ? "qrcode:printing" : "qrcode:print")}>
        {printing ? t("qrcode:manualLabel:printingBatchMessage", { count: labels.length }) : t("qrcode:printerSelectTag")}
      </TitleBlock>
      <Flex ref={placeContainer} direction="column" align="center" gap="4" data-testid="manual-label-sheet">
        <ManualLabelSheet manualLabels={labels} />
      </Flex>
      {containerPlaced && !printing && labels.length > 0 ? (
        <PrinterPicker sharedPrintersOnly handlePrint={(printer) => void print(printer)} disabled={!imagesReady} />
      ) : null}
      {printing || isFetching ? <LoadingSpinner data-testid="manual-label-print-spinner" /> : null}
      <PrintErrorDialog open={failed} onConfirm={() => setFailed(false)} />
    </Flex>
  );
}

/** Shows the created labels and prints them on the chosen shared printer. */
export function ManualLabelPrintStep() {
  return (
    <LabelImagesProvider>
      <PrintStepBody />
    </LabelImagesProvider>
  );
}
