// A person's steps and the bridge's records around printing.
import { eventually } from "./expect.mjs";
import { readLabelImage } from "./labelImage.mjs";
import { stepper } from "./stepper.mjs";

/** A printer record as `list_printers` answers it. */
export function printerRecord(name, { isShared = true, shareName = name, id = name } = {}) {
  return { id, name, shareName, isShared, isNetwork: false, address: "10.0.0.9" };
}

/** The printer buttons' captions, once the picker shows. */
export async function printerCaptions(page) {
  await page.getByTestId("printer-picker").waitFor();
  return (await page.getByTestId("printer-button").allInnerTexts()).map((text) => text.trim());
}

/** Presses the printer's button. */
export async function pickPrinter(page, caption) {
  await page.getByTestId("printer-button").filter({ hasText: caption }).click();
}

/**
 * On an inspection's print step: presses the printer, waits until `count` labels in all have gone to
 * `print_zpl`, lets the 3 s given to the printed labels pass on the page's faked clock, and waits
 * for the wizard's step `next`.
 */
export async function printLabelsThenStep(page, bridge, { count = 1, next }) {
  await pickPrinter(page, "ZEBRA-CME");
  await eventually(() => bridge.callsOf("print_zpl").length === count, { message: `${count} label(s) sent` });
  await page.clock.fastForward(3100);
  await stepper.waitForStep(page, next);
}

/** Every label image handed to `print_zpl`, read: size, QR text and the other arguments. */
export function printedLabels(bridge) {
  return bridge.callsOf("print_zpl").map(({ args }) => {
    const { base64Image, ...rest } = args;
    return { ...rest, image: readLabelImage(base64Image) };
  });
}

/**
 * Holds every PNG data-URL image of the page until `releaseImages()` runs in the page, as a
 * slow machine does while it draws label codes.
 */
export async function holdDataImages(page) {
  await page.addInitScript(() => {
    const held = [];
    const setAttribute = Element.prototype.setAttribute;
    HTMLImageElement.prototype.setAttribute = function (name, value) {
      if (name === "src" && String(value).startsWith("data:image/png") && !window.__imagesReleased) {
        held.push(() => setAttribute.call(this, name, value));
        return;
      }
      setAttribute.call(this, name, value);
    };
    const srcSetter = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, "src").set;
    Object.defineProperty(HTMLImageElement.prototype, "src", {
      set(value) {
        if (String(value).startsWith("data:image/png") && !window.__imagesReleased) held.push(() => srcSetter.call(this, value));
        else srcSetter.call(this, value);
      },
      get() {
        return this.getAttribute("src") ?? "";
      },
    });
    window.releaseImages = () => {
      window.__imagesReleased = true;
      held.splice(0).forEach((apply) => apply());
    };
  });
}

/**
 * Replaces the web view's printing in every frame (react-to-print prints from its own frame):
 * each call records the printed document's text, read back with `printedDocuments(page)`, its
 * images, read back with `printedImages(page)`, and its font faces, with `printedFonts(page)`.
 */
export async function recordWebViewPrints(page) {
  await page.addInitScript(() => {
    window.print = function () {
      const top = window.top ?? window;
      top.__printedDocuments = top.__printedDocuments ?? [];
      top.__printedDocuments.push(document.body?.innerText ?? "");
      top.__printedImages = top.__printedImages ?? [];
      top.__printedImages.push([...(document.body?.querySelectorAll("img") ?? [])].map((image) => ({ alt: image.alt, src: image.getAttribute("src") ?? "" })));
      top.__printedFonts = top.__printedFonts ?? [];
      top.__printedFonts.push([...document.fonts].map((face) => ({ family: face.family.replace(/"/g, ""), status: face.status })));
    };
  });
}

/** The texts of the documents printed through the web view so far. */
export const printedDocuments = (page) => page.evaluate(() => window.__printedDocuments ?? []);

/**
 * The images of each document printed through the web view so far, in order.
 * @returns {Promise<{ alt: string, src: string }[][]>}
 */
export const printedImages = (page) => page.evaluate(() => window.__printedImages ?? []);

/**
 * The font faces of each document printed through the web view so far, as they stood when it printed.
 * @returns {Promise<{ family: string, status: string }[][]>}
 */
export const printedFonts = (page) => page.evaluate(() => window.__printedFonts ?? []);
