import { Flex, Text } from "@chakra-ui/react";
import { useRef, useState } from "react";
import type { RouteObject } from "react-router";
import { LabelImagesProvider, useLabelImagesReady } from "../../src/ui/devices/printing/labelImages";
import { ManualLabelPrint } from "../../src/ui/devices/printing/ManualLabelPrint";
import { MaterialLabel } from "../../src/ui/devices/printing/MaterialLabel";
import type { Printer, WristBandParams } from "../../src/ui/devices/printing/printer";
import { PrinterPicker } from "../../src/ui/devices/printing/PrinterPicker";
import { usePrinters } from "../../src/ui/devices/printing/usePrinters";

const WRISTBAND: WristBandParams = {
  name: "José da Conceição",
  eye: "OD",
  surgeryTypeName: "Catarata",
  birth: "1950-03-04",
  qrCode: "PAT-0042",
};

/** Sends one wristband with the print server and one without, and shows the outcome. */
function WristbandPage() {
  const { printWristband, printWristbandAsZPL } = usePrinters();
  const [outcome, setOutcome] = useState("");
  const print = async (printer: Printer) => {
    try {
      await printWristband(printer, WRISTBAND);
      await printWristbandAsZPL(printer, WRISTBAND);
      setOutcome("printed");
    } catch (failure) {
      setOutcome(`failed: ${(failure as Error).message}`);
    }
  };
  return (
    <Flex direction="column" gap="4" p="6">
      <PrinterPicker handlePrint={(printer) => void print(printer)} />
      <Text data-testid="print-outcome">{outcome}</Text>
    </Flex>
  );
}

function LabelsBody() {
  const ready = useLabelImagesReady();
  const { printElementAsZPL } = usePrinters();
  const container = useRef<HTMLDivElement>(null);
  const [outcome, setOutcome] = useState("");
  const print = (printer: Printer) =>
    printElementAsZPL(container.current, printer).then(
      () => setOutcome("printed"),
      (failure: Error) => setOutcome(`failed: ${failure.message}`),
    );
  return (
    <Flex direction="column" gap="6" p="6" bg="gray.100">
      <Flex ref={container} direction="column" gap="6" align="flex-start" data-testid="label-sheet">
        <MaterialLabel qrCodeText="KIT-0001" name="Kit de instrumentais de cirurgia de catarata com nome longo demais" kitItemsCount={12} />
        <MaterialLabel qrCodeText="ITEM-0002" name="Pinça Kelly" />
        <ManualLabelPrint
          manualLabel={{
            name: "Compressa cirúrgica estéril de algodão com nome muito longo para uma linha",
            observation: "Lote aberto na sala três hoje",
            barcode: "ML-000123",
            createdAt: "2026-01-31T13:00:00.000Z",
          }}
          responsibleName="Ana Souza"
        />
        <ManualLabelPrint manualLabel={{ name: "Pinça cirúrgica", observation: null, barcode: "  ", createdAt: "2026-03-10T13:00:00.000Z" }} />
      </Flex>
      <Text data-testid="labels-ready">{ready ? "ready" : "drawing"}</Text>
      <PrinterPicker handlePrint={(printer) => void print(printer)} disabled={!ready} />
      <Text data-testid="print-outcome">{outcome}</Text>
    </Flex>
  );
}

/** The label layouts side by side, printable through the picker. */
function LabelsPage() {
  return (
    <LabelImagesProvider>
      <LabelsBody />
    </LabelImagesProvider>
  );
}

export const PRINTING_PAGE_ROUTES: RouteObject[] = [
  { path: "__shell/wristband", element: <WristbandPage /> },
  { path: "__shell/labels", element: <LabelsPage /> },
];
