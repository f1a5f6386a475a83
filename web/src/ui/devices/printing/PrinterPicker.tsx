import { Button, Grid, Text } from "@chakra-ui/react";
import { Printer as PrinterIcon } from "lucide-react";
import { ErrorDialog } from "../../dialogs/StatusDialogs";
import { printerCaption, type Printer } from "./printer";
import { LISTING_ERROR_MESSAGE, LISTING_ERROR_TITLE } from "./PrinterListingFailure";
import { usePrinters, type PrintersState } from "./usePrinters";

// A fixed text of the picker: it does not follow the language.
const NO_PRINTER = "Nenhuma impressora conectada";
const MAX_COLUMNS = 3;

export interface PrinterButtonsProps {
  handlePrint: (printer: Printer) => void;
  showErrorDialog?: boolean;
  /** Keeps the buttons from being pressed until what they print is ready. */
  disabled?: boolean;
}

export interface PrinterPickerProps extends PrinterButtonsProps {
  sharedPrintersOnly?: boolean;
}

/** One button per printer, listed by the picker itself; pressing one hands that printer to the screen. */
export function PrinterPicker({ sharedPrintersOnly, ...buttons }: PrinterPickerProps) {
  const printers = usePrinters(sharedPrintersOnly);
  return <PrinterButtons printers={printers} {...buttons} />;
}

/** One button per printer of a listing the screen holds. */
export function PrinterButtons({
  printers: { printersList, isFetching, fetchingError },
  handlePrint,
  showErrorDialog = true,
  disabled,
}: PrinterButtonsProps & { printers: Pick<PrintersState, "printersList" | "isFetching" | "fetchingError"> }) {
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
