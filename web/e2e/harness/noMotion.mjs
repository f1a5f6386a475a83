// Test pages run without CSS motion: a dialog's entry and exit animations and the spinners'
// endless ones cost every test waiting time (a click waits for its target to stand still) and
// drawing time, and show nothing a test reads. Dialogs still open and close through their
// animation events, which fire at once for a zero duration.
export const STILL = `*, *::before, *::after {
  animation-duration: 0s !important;
  animation-delay: 0s !important;
  animation-iteration-count: 1 !important;
  transition-duration: 0s !important;
  transition-delay: 0s !important;
  caret-color: transparent !important;
}`;

/** Adds a style sheet to the document; runs in the page. @param {string} css */
export function adoptStyle(css) {
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(css);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

/** Makes every page the context opens from now on still. @param {import("playwright-core").BrowserContext} context */
export const stopMotion = (context) => context.addInitScript(adoptStyle, STILL);
