import { useCallback, useEffect, useState } from "react";
import { isDevelopmentMode, PRINTER_MODE } from "../../../app/config/loadTimeSwitches";
import { listPrinters, printElementAsZPL, printWristbandCommand } from "./printCommands";
import { SIMULATED_PRINTER, type Printer, type WristBandParams } from "./printer";

const SIMULATED = isDevelopmentMode(PRINTER_MODE);

export interface PrintersState {
  printersList: Printer[];
  isFetching: boolean;
  isFetched: boolean;
  fetchingError?: string;
  /** Lists the printers again (after a failure). */
  relist: () => void;
  printElementAsZPL: (container: HTMLElement | null | undefined, printer: Printer) => Promise<void>;
  printWristband: (printer: Printer, params: WristBandParams) => Promise<void>;
  printWristbandAsZPL: (printer: Printer, params: WristBandParams) => Promise<void>;
}

/** The printers, listed once per mount and on request (the simulated one in development mode), and the print calls. */
export function usePrinters(sharedPrintersOnly = false): PrintersState {
  const [printersList, setPrintersList] = useState<Printer[]>(SIMULATED ? [SIMULATED_PRINTER] : []);
  const [isFetching, setIsFetching] = useState(!SIMULATED);
  const [isFetched, setIsFetched] = useState(SIMULATED);
  const [fetchingError, setFetchingError] = useState<string | undefined>(undefined);
  const [listing, setListing] = useState(0);

  useEffect(() => {
    if (SIMULATED) return;
    let live = true;
    setIsFetching(true);
    setFetchingError(undefined);
    listPrinters()
      .then((printers) => {
        if (live) setPrintersList(sharedPrintersOnly ? printers.filter((printer) => printer.isShared === true) : printers);
      })
      .catch((failure: unknown) => {
        console.error("Failed to list printers:", failure);
        if (live) setFetchingError(`Failed to list printers:${JSON.stringify(failure)}`);
      })
      .finally(() => {
        if (!live) return;
        setIsFetching(false);
        setIsFetched(true);
      });
    return () => {
      live = false;
    };
    // Listed when the component is first shown, and again on request.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [listing]);

  return {
    printersList,
    isFetching,
    isFetched,
    fetchingError,
    relist: useCallback(() => setListing((count) => count + 1), []),
    printElementAsZPL: useCallback((container, printer) => printElementAsZPL(container, printer, SIMULATED), []),
    printWristband: useCallback((printer, params) => printWristbandCommand(printer, params, SIMULATED, true), []),
    printWristbandAsZPL: useCallback((printer, params) => printWristbandCommand(printer, params, SIMULATED, false), []),
  };
}
