import html2canvas from "html2canvas";
import { invokeCommand } from "../../../app/native";
import { PRINT_SERVER_ADDRESS, type Printer, type WristBandParams } from "./printer";

/**
 * Marked label texts sit this much higher in the image than on screen: html2canvas draws text lower
 * by about 7 px at 15 px type, and more at larger type (a fixed 7 px left a 22 px line low enough to
 * lose the bottoms of its letters to the line's clip), so the shift goes with the text's own size.
 */
const PRINT_TEXT_SHIFT = "translateY(-0.4667em)";
const PRINT_TEXT_SELECTOR = "[data-print-text]";

function failureText(failure: unknown): string {
  if (typeof failure === "string") return failure;
  if (failure instanceof Error) return failure.message;
  return String(failure);
}

/** Lists the printers; an absent answer is an empty list. */
export async function listPrinters(): Promise<Printer[]> {
  const answer = await invokeCommand<Printer[] | null>("list_printers", { printServer: PRINT_SERVER_ADDRESS });
  return Array.isArray(answer) ? answer : [];
}

/**
 * html2canvas lays the label out again in a copy of the document, which has the style sheets but
 * not the font faces the page added from script: without them the copy falls back to another font,
 * and a label prints wider, wrapped otherwise and with lines lost.
 */
async function withPageFonts(copy: Document): Promise<void> {
  document.fonts.forEach((face) => copy.fonts.add(face));
  await copy.fonts.ready;
}

/** One label element as a PNG image in base64 (no data-URL prefix), at one pixel per CSS pixel. */
async function renderLabel(label: HTMLElement): Promise<{ base64Image: string; width: number; height: number }> {
  const box = label.getBoundingClientRect();
  const width = Math.round(box.width);
  const height = Math.round(box.height);
  const marked = Array.from(label.querySelectorAll<HTMLElement>(PRINT_TEXT_SELECTOR));
  marked.forEach((element) => (element.style.transform = PRINT_TEXT_SHIFT));
  let canvas: HTMLCanvasElement;
  try {
    canvas = await html2canvas(label, { width, height, scale: 1, logging: false, backgroundColor: "#ffffff", onclone: withPageFonts });
  } finally {
    marked.forEach((element) => (element.style.transform = ""));
  }
  const dataUrl = canvas.toDataURL("image/png");
  return { base64Image: dataUrl.slice(dataUrl.indexOf(",") + 1), width, height };
}

/**
 * Prints every child element of the container as one label, in document order, each
 * sent only after the previous one was handed over; the first failure stops the rest.
 */
export async function printElementAsZPL(container: HTMLElement | null | undefined, printer: Printer, simulated: boolean): Promise<void> {
  if (simulated || !container) return;
  for (const label of Array.from(container.children) as HTMLElement[]) {
    try {
      const { base64Image, width, height } = await renderLabel(label);
      await invokeCommand("print_zpl", { printer, base64Image, labelWidth: width, labelHeight: height, printServer: PRINT_SERVER_ADDRESS });
    } catch (failure) {
      console.error("Error while printing label ZPL:", failure);
      throw new Error(failureText(failure));
    }
  }
}

/** Sends a wristband; `viaPrintServer` adds the print-server address to the command. */
export async function printWristbandCommand(printer: Printer, params: WristBandParams, simulated: boolean, viaPrintServer: boolean): Promise<void> {
  if (simulated) return;
  try {
    await invokeCommand("print_wristband", viaPrintServer ? { printer, params, printServer: PRINT_SERVER_ADDRESS } : { printer, params });
  } catch (failure) {
    console.error("Error while printing wristband ZPL:", failure);
    throw new Error(failureText(failure));
  }
}
