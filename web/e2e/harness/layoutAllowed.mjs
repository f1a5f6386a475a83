// What the screens lay over other things on purpose, each with the behaviour that asks for it.
// The layout guard (layoutFindings.js) takes these as its options; the real-window tour passes the
// same ones.

/**
 * Boxes laid over the page: what lies under one of them is not on the top layer.
 * @type {{ selector: string, reason: string }[]}
 */
export const LAYERS = [
  {
    selector: '[role="dialog"], [role="alertdialog"], [data-part="positioner"], [data-part="backdrop"]',
    reason: "every dialog covers the whole screen; a message dialog opens over the dialog or page it answers",
  },
  { selector: '[data-testid="side-menu"]', reason: "a panel that slides in from the left edge over the page" },
  { selector: '[data-testid="image-viewer"]', reason: "drawn as a fixed white layer over the whole viewport" },
  {
    selector: '[data-scope="select"][data-part="content"], [data-scope="menu"][data-part="content"], .chakra-autocomplete-list, [role="listbox"]',
    reason:
      "a select's list: rendered inside the field (not in a portal), at layer 1400, as wide as the trigger; an autocomplete's suggestions open beneath its input",
  },
];

/**
 * Frames laid over the page's layout: what one covers wholly is out of sight, what it covers in
 * part is covered.
 * @type {{ selector: string, reason: string }[]}
 */
export const FRAMES = [
  { selector: '[data-frame="wizard"]', reason: "the wizard covers the whole viewport ... so that it lies over the page's layout" },
  { selector: '[data-frame="tabs"]', reason: "a white column fixed at the top of the viewport" },
];

/**
 * Pairs: a box matching `over` may cover one matching `under` ("*": anything).
 * @type {{ over: string, under: string, reason: string }[]}
 */
export const PAIRS = [
  {
    // The autocomplete's own group draws its end element (the loading spinner) after its input, unmarked.
    over: '[data-part="input-end"], input ~ div',
    under: "input, textarea",
    reason: "an end element gives the input an inline end padding of the input height less the end offset",
  },
  { over: "#search-input ~ *", under: "#search-input", reason: "one text input ... a search icon at its end" },
  { over: '[data-part="input-addon"]', under: "input", reason: "an addon button ... overlapping the input's end by 10" },
  {
    over: '[data-testid="not-found-page"]',
    under: '[data-testid="login-area-layout"] a, [data-testid="marathon-banner"], [data-testid="layout-header"] *',
    reason:
      "a column filling the viewport (100 % of its width and height), centred, pulled up by 225 px: its box reaches over the logo, the banner and the header above it",
  },
];

/**
 * Boxes whose texts are held to a line height of their own on purpose: a cut there is no finding.
 * @type {{ selector: string, reason: string }[]}
 */
export const UNCUT = [
  {
    selector: '[data-testid="manual-label"] *, [data-testid="material-label"] *',
    reason:
      "one CSS pixel of a label becomes one printer dot, so every size here is also a size on the label: one line of label text, line height 16 px, clamped to one line",
  },
];

/** Elements the guard never reads. @type {{ selector: string, reason: string }[]} */
export const IGNORED = [];

/**
 * The on-screen keyboard's panel and keys, which the guard checks on their own, the room made for
 * it, and the footers it must leave in sight.
 */
export const KEYBOARD = {
  panel: '[data-testid="keyboard-panel"]',
  key: ".hg-button",
  opening: '[data-open="true"]',
  room: "#root.pb-72, [data-keyboard-open]",
  footer: "[data-footer-bar]",
};

/** The options of layoutFindings.js. */
export const layoutOptions = () => ({
  layers: LAYERS.map((entry) => entry.selector),
  frames: FRAMES.map((entry) => entry.selector),
  pairs: PAIRS.map(({ over, under }) => ({ over, under })),
  ignore: IGNORED.map((entry) => entry.selector),
  uncut: UNCUT.map((entry) => entry.selector),
  keyboard: KEYBOARD,
});
