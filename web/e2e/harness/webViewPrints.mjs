// The web view's own printing (react-to-print prints a copy of the element from a frame of its
// own): every print of the page or of a frame is recorded with that document's text and images.

/** Replaces `print` in the page and in every frame before the page's scripts run. @param {import("playwright-core").Page} page */
export async function recordWebViewPrints(page) {
  await page.addInitScript(() => {
    // The script runs in the printing frame too: every record goes to the top page's list.
    if (window.top === window) Object.defineProperty(window, "__webViewPrints", { value: [] });
    const replace = (target) => {
      if (!target || target.__printReplaced) return target;
      target.__printReplaced = true;
      target.print = () => {
        const body = target.document.body;
        window.top.__webViewPrints.push({
          text: body?.innerText ?? "",
          images: [...(body?.querySelectorAll("img") ?? [])].map((image) => ({ alt: image.alt, src: image.getAttribute("src") ?? "" })),
        });
      };
      return target;
    };
    replace(window);
    const frameWindow = Object.getOwnPropertyDescriptor(HTMLIFrameElement.prototype, "contentWindow");
    Object.defineProperty(HTMLIFrameElement.prototype, "contentWindow", {
      get() {
        return replace(frameWindow.get.call(this));
      },
    });
  });
}

/**
 * What the web view printed so far, in order.
 * @param {import("playwright-core").Page} page
 * @returns {Promise<{ text: string, images: { alt: string, src: string }[] }[]>}
 */
export const webViewPrints = (page) => page.evaluate(() => window.__webViewPrints ?? []);
