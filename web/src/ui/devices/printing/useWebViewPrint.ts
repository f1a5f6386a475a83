import { useReactToPrint, type UseReactToPrintOptions } from "react-to-print";
import { copyInterFont } from "../../helpers/interFont";

/**
 * react-to-print copies the page's style sheets into its frame, but not the faces the page adds
 * from script: the frame gets them, loaded, before it prints.
 */
async function printInPageFont(frame: HTMLIFrameElement): Promise<void> {
  if (frame.contentDocument) await copyInterFont(frame.contentDocument);
  frame.contentWindow?.print();
}

/** react-to-print's print hook, for every printable element of the page: printed in the page's font. */
export function useWebViewPrint(options: Omit<UseReactToPrintOptions, "print">) {
  return useReactToPrint({ ...options, print: printInPageFont });
}
