import { getTotemConfigValue } from "../../../app/config/totemConfigStore";

/** One printer as the native side lists it; handed back unchanged to the print commands. */
export interface Printer {
  id: string;
  name: string;
  shareName?: string;
  isShared: boolean;
  isNetwork: boolean;
  address: string;
}

/** The patient data a wristband carries, passed through unchanged to `print_wristband`. */
export interface WristBandParams {
  name: string;
  eye: string;
  surgeryTypeName: string;
  surgeryTypeObsLabel?: string;
  /** Null when the surgery has no such text. */
  surgeryTypeObsValue?: string | null;
  birth: string;
  observation?: string;
  /** Null for a patient without a code: the native side refuses it. */
  qrCode: string | null;
}

/** Stands in for every printer while the printer switch is "development". */
export const SIMULATED_PRINTER: Printer = {
  id: "dev",
  name: "Simulador",
  shareName: "Simulador",
  address: "",
  isShared: true,
  isNetwork: false,
};

/** Read once at load, like the other device settings; absent when the kiosk has none. */
export const PRINT_SERVER_ADDRESS: string | undefined = (() => {
  const value = getTotemConfigValue("printServerAddress");
  return typeof value === "string" ? value : undefined;
})();

/** What the printer's button shows: its share name, else its name. */
export function printerCaption(printer: Printer): string {
  return printer.shareName ? printer.shareName : printer.name;
}
