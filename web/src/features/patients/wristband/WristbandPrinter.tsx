import { Flex } from "@chakra-ui/react";
import { useState } from "react";
import type { Patient, Surgery } from "../../../api/fragments/patients";
import { t } from "../../../app/i18n/t";
import { PrintingAnimation } from "../../../ui/animations/animatedIcons";
import type { Printer, WristBandParams } from "../../../ui/devices/printing/printer";
import { PrintErrorDialog } from "../../../ui/devices/printing/PrintErrorDialog";
import { PrinterListingFailure } from "../../../ui/devices/printing/PrinterListingFailure";
import { PrinterButtons } from "../../../ui/devices/printing/PrinterPicker";
import { usePrinters } from "../../../ui/devices/printing/usePrinters";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { buildWristBandParams } from "./wristbandParams";
import { FramedWristbandPreview } from "./WristbandPreview";

/** The wristband is given this long on the printer before the screen moves on. */
export const AFTER_WRISTBAND_MS = 300;

export interface WristbandPrinterProps {
  patient: Patient;
  surgery: Surgery;
  print: (printer: Printer, params: WristBandParams) => Promise<void>;
  onPrinted: () => void;
  /** A failed listing as the picker's error dialog; without it, in the picker's place with its retry. */
  showListingError: boolean;
  printers: ReturnType<typeof usePrinters>;
}

/** Titles, preview and printer picker; a failed print closes back to the picker. */
export function WristbandPrinter({ patient, surgery, print, onPrinted, showListingError, printers }: WristbandPrinterProps) {
  const [printing, setPrinting] = useState(false);
  const [failed, setFailed] = useState(false);
  const busy = printing || printers.isFetching;

  const choose = async (printer: Printer) => {
    setPrinting(true);
    try {
      await print(printer, buildWristBandParams(patient, surgery));
      await new Promise((resolve) => setTimeout(resolve, AFTER_WRISTBAND_MS));
      setPrinting(false);
      onPrinted();
    } catch {
      setPrinting(false);
      setFailed(true);
    }
  };

  return (
    <Flex direction="column" align="center" gap="6" py="6" w="full" data-testid="wristband-printer">
      <TitleBlock title={t(busy ? "patient:wristbandPrinting:title" : "patient:wristbandPrint:title")} animatedIcon={busy ? <PrintingAnimation /> : undefined}>
        {t(busy ? "patient:wristbandPrinting:description" : "patient:wristbandPrint:description")}
      </TitleBlock>
      {busy ? (
        <LoadingSpinner data-testid="wristband-spinner" />
      ) : (
        <>
          <FramedWristbandPreview patient={patient} surgery={surgery} />
          {printers.fetchingError && !showListingError ? (
            <PrinterListingFailure onRetry={printers.relist} />
          ) : (
            <PrinterButtons printers={printers} showErrorDialog={showListingError} handlePrint={(printer) => void choose(printer)} />
          )}
        </>
      )}
      <PrintErrorDialog open={failed} onConfirm={() => setFailed(false)} />
    </Flex>
  );
}
