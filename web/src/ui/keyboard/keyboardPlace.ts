// Where the keyboard of a focused field is drawn, and which box makes room for it.

/** Marks the box that scrolls the focused field while the keyboard is open. */
const KEYBOARD_ROOM_ATTRIBUTE = "data-keyboard-open";
const KEYBOARD_ROOM = "18rem";

/** Gives a box room to scroll its last field clear of the keyboard; inline, so no style of the box outweighs it. */
export function makeRoom(box: HTMLElement): void {
  if (box.hasAttribute(KEYBOARD_ROOM_ATTRIBUTE)) return;
  box.setAttribute(KEYBOARD_ROOM_ATTRIBUTE, box.style.paddingBottom);
  box.style.paddingBottom = KEYBOARD_ROOM;
}

/** Takes the room back, leaving the box's own inline padding as it was. */
export function releaseRoom(box: HTMLElement | null): void {
  if (!box?.hasAttribute(KEYBOARD_ROOM_ATTRIBUTE)) return;
  box.style.paddingBottom = box.getAttribute(KEYBOARD_ROOM_ATTRIBUTE) ?? "";
  box.removeAttribute(KEYBOARD_ROOM_ATTRIBUTE);
}

/**
 * The layer the field is drawn in: the positioner of the dialog that holds it, or none for a field
 * of the page itself. The keyboard goes into that layer, so it lies over the field's dialog and
 * under any dialog opened later over it.
 */
export function layerOf(element: Element | null): HTMLElement | null {
  return element?.closest<HTMLElement>('[data-scope="dialog"][data-part="positioner"]') ?? null;
}

/**
 * The box that gives up the keyboard's room for a field: a dialog's whole content, so that its
 * footer stands above the keyboard with the field; none inside a window-sized frame that gives up
 * the room itself (a wizard); else the box that scrolls the field (the routed page).
 */
export function roomBoxOf(element: Element | null): HTMLElement | null {
  const dialog = element?.closest<HTMLElement>('[data-scope="dialog"][data-part="content"]');
  if (dialog) return dialog;
  if (element?.closest("[data-keyboard-room]")) return null;
  return scrollBoxOf(element);
}

/** The nearest box that scrolls the element itself (a dialog's body, a wizard's step), not the page. */
export function scrollBoxOf(element: Element | null): HTMLElement | null {
  for (let box = element?.parentElement ?? null; box && box !== document.body && box !== document.documentElement; box = box.parentElement) {
    const { overflowY } = getComputedStyle(box);
    if (overflowY === "auto" || overflowY === "scroll") return box;
  }
  return null;
}

/** What scrolls into view for a field: its whole frame (label, input and error line) when it has one. */
export function frameOf(element: HTMLElement): HTMLElement {
  return element.closest<HTMLElement>('[data-scope="field"][data-part="root"]') ?? element;
}

/** How long after the keyboard opens the field is kept in sight while the boxes around it settle. */
const SETTLING_MS = 1500;

/**
 * Scrolls the field's frame into sight, and again whenever the box that scrolls it changes size
 * in the moments after (a frame giving up the keyboard's room as it slides, a footer rising), so
 * the field ends above the keyboard however the room arrives. Returns the stop of that watch.
 */
export function keepInSight(element: HTMLElement): () => void {
  const frame = frameOf(element);
  frame.scrollIntoView?.({ behavior: "smooth", block: "nearest" });
  const box = scrollBoxOf(element);
  if (!box || typeof ResizeObserver === "undefined") return () => {};
  let first = true;
  const watch = new ResizeObserver(() => {
    // The observer reports the size it starts from at once: that needs no new scroll.
    if (first) first = false;
    else frame.scrollIntoView?.({ block: "nearest" });
  });
  watch.observe(box);
  const timer = setTimeout(() => watch.disconnect(), SETTLING_MS);
  return () => {
    clearTimeout(timer);
    watch.disconnect();
  };
}

/** Where a field's list of suggestions opens, and how high it may grow. */
export interface ListPlace {
  placement: "bottom" | "top";
  maxHeight: number;
}

const LIST_GAP_PX = 8;

/**
 * The place of a field's list clear of the keyboard the field opens: below the field while there is
 * room there for `leastHeight`, else above it; never higher than `fullHeight` or the room it has,
 * so no suggestion is drawn over a key.
 */
export function listPlaceBeside(element: Element, withKeyboard: boolean, fullHeight: number, leastHeight: number): ListPlace {
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  const bottomEdge = window.innerHeight - (withKeyboard ? parseFloat(KEYBOARD_ROOM) * rem : 0);
  const box = element.getBoundingClientRect();
  const below = bottomEdge - box.bottom - LIST_GAP_PX;
  const above = box.top - LIST_GAP_PX;
  const placement = below >= leastHeight || below >= above ? "bottom" : "top";
  return { placement, maxHeight: Math.max(0, Math.min(fullHeight, placement === "bottom" ? below : above)) };
}
