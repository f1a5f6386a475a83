// The on-screen keys typing into an input or a text area as a person's keys do: the element's own
// key, `beforeinput` and `input` handlers see each key, and what the element refuses a key (its
// length limit, a number input's text) the key does not write.

export type TypedElement = HTMLInputElement | HTMLTextAreaElement;

/** A text a number input keeps as its value; any other text the browser reads as empty. */
const NUMBER_TEXT = /^-?(\d+|\d*\.\d+)([eE][-+]?\d+)?$/;

/** Whether the element is one the keys type into now: an input or a text area a person may change. */
export function isTypable(element: Element | null | undefined): element is TypedElement {
  return (element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement) && !element.readOnly && !element.disabled;
}

/** Whether the element is drawn on the screen (in the document, laid out and not hidden). */
export function isOnScreen(element: Element | null | undefined): boolean {
  return !!element?.isConnected && element.getClientRects().length > 0 && getComputedStyle(element).visibility !== "hidden";
}

function select(element: TypedElement, start: number, end: number): void {
  // A number input has no selection to set.
  try {
    element.setSelectionRange(start, end);
  } catch {
    /* no selection */
  }
}

/** Writes the element's new text as typing does, so React and the page's listeners see the change. */
function write(element: TypedElement, text: string, inputType: string, data: string | null): void {
  Object.getOwnPropertyDescriptor(Object.getPrototypeOf(element), "value")?.set?.call(element, text);
  select(element, text.length, text.length);
  element.dispatchEvent(new InputEvent("input", { bubbles: true, inputType, data }));
}

/**
 * Tells the element a key is coming, as a browser does: its key down, then the edit it is about to
 * make over the selection given. False when a handler cancelled either (a blocked key, an edit the
 * field makes itself, such as a mask).
 */
function announce(element: TypedElement, key: string, inputType: string, data: string | null, from: number): boolean {
  if (!element.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }))) return false;
  select(element, from, element.value.length);
  return element.dispatchEvent(new InputEvent("beforeinput", { bubbles: true, cancelable: true, inputType, data }));
}

/** What of `data` the element takes at the end of its text: as much as its length limit leaves room for; a number input only what keeps it a number. */
function fitted(element: TypedElement, data: string): string {
  if (element instanceof HTMLInputElement && element.type === "number") return NUMBER_TEXT.test(element.value + data) ? data : "";
  const room = element.maxLength >= 0 ? element.maxLength - element.value.length : data.length;
  return data.slice(0, Math.max(0, room));
}

/** Types `data` at the end of the element's text; `key` is the key that typed it. */
export function insertText(element: TypedElement, data: string, key = data, inputType = "insertText"): void {
  if (!announce(element, key, inputType, data, element.value.length)) return;
  const typed = fitted(element, data);
  if (typed !== "") write(element, element.value + typed, inputType, typed);
}

/** Backspace: removes the last character of the element's text. */
export function deleteBackward(element: TypedElement): void {
  if (!announce(element, "Backspace", "deleteContentBackward", null, element.value.length)) return;
  const characters = Array.from(element.value);
  if (characters.length > 0) write(element, characters.slice(0, -1).join(""), "deleteContentBackward", null);
}

/** Empties the element's text, as selecting it all and pressing Backspace does. */
export function clearText(element: TypedElement): void {
  if (!announce(element, "Backspace", "deleteContentBackward", null, 0)) return;
  if (element.value !== "") write(element, "", "deleteContentBackward", null);
}

/**
 * One key of the on-screen keyboard typed into the element: "{backspace}", "{clear}" and
 * "{space}" edit its text, any other name in braces types nothing, every other key its caption.
 */
export function typeKey(element: TypedElement, key: string): void {
  if (key === "{backspace}") return deleteBackward(element);
  if (key === "{clear}") return clearText(element);
  if (key === "{space}") return insertText(element, " ");
  if (/^\{.+\}$/.test(key)) return;
  insertText(element, key);
}
