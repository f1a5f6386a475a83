import { Button, Grid, Text } from "@chakra-ui/react";
import { Printer as PrinterIcon } from "lucide-react";
import { ErrorDialog } from "../../dialogs/StatusDialogs";
import { printerCaption, type Printer } from "./printer";
import { usePrinters } from "./usePrinters";

// Fixed texts of the picker: they do not follow the language.
const NO_PRINTER = "Nenhuma impressora conectada";
const LISTING_ERROR_TITLE = "Erro ao listar impressoras";
const LISTING_ERROR_MESSAGE = "Um erro ocorreu ao listar as impressoras, entre em contato com o suporte";
const MAX_COLUMNS = 3;

export interface PrinterPickerProps {
  handlePrint: (printer: Printer) => void;
  sharedPrintersOnly?: boolean;
  showErrorDialog?: boolean;
  /** Keeps the buttons from being pressed until what they print is ready. */
  disabled?: boolean;
}

/** One button per printer; pressing one hands that printer to the screen. */
export function PrinterPicker({ handlePrint, sharedPrintersOnly, showErrorDialog = true, disabled }: PrinterPickerProps) {
  const { printersList, isFetching, fetchingError } = usePrinters(sharedPrintersOnly);
  if (isFetching) return null;
  const columns = Math.min(printersList.length, MAX_COLUMNS);
  return (
    <>
      {printersList.length === 0 ? (
        <Text fontSize="xl" textAlign="center" data-testid="printer-picker-empty">
          {NO_PRINTER}
        </Text>
      ) : (
        <Grid
          templateColumns={`repeat(${columns}, minmax(0, 1fr))`}
          gap="3"
          w={{ base: "66.666%", xl: columns === 1 ? "50%" : "60%" }}
          mx="auto"
          data-testid="printer-picker"
          data-columns={columns}
        >
          {printersList.map((printer) => (
            <Button
              key={printer.id}
              variant="solid"
              colorPalette="primary"
              w="full"
              h="auto"
              p="4"
              display="flex"
              flexDirection="column"
              gap="2"
              disabled={disabled}
              onClick={() => handlePrint(printer)}
              data-testid="printer-button"
            >
              <PrinterIcon style={{ width: "2.5rem", height: "2.5rem" }} />
              <Text fontSize="xl" lineHeight="clipped" lineClamp={1} wordBreak="break-all" whiteSpace="normal">
                {printerCaption(printer)}
              </Text>
            </Button>
          ))}
        </Grid>
      )}
      {showErrorDialog ? (
        <ErrorDialog open={!!fetchingError} title={LISTING_ERROR_TITLE} message={LISTING_ERROR_MESSAGE} data-testid="printer-listing-error" />
      ) : null}
    </>
  );
}
