// Every route's first view, as the route tours open them: the signed-in screens and those of the
// sign-in area, each opened as the page's own links open it, and read once it has settled.
import { scaled } from "./timeBudget.mjs";

export const SIGNED_IN_SCREENS = [
  "/home",
  "/home/register-select-view",
  "/home/external-material-select-view",
  "/home/stock-select-view",
  "/home/inspection-select-view",
  "/home/equipment-select-view",
  "/home/support-select-view",
  "/home/marathon-select-view",
  "/compliance",
  "/configuration",
  "/dashboard",
  "/dashboard/surgeries-done",
  "/dashboard/surgery-details",
  "/dashboard/materials-in-stock",
  "/dashboard/materials-in-surgery",
  "/register/item",
  "/register/kit",
  "/register/external-material",
  "/edit/item/1",
  "/edit/kit/1",
  "/edit/equipment/1",
  "/inspection-qrcode",
  "/inspection-full",
  "/inspection-light",
  "/inspection-batch",
  "/manual-label",
  "/stock-list/kits",
  "/stock-list/items",
  "/stock-list/external-materials",
  "/stock-list-light/kits",
  "/stock-list-light/items",
  "/stock-view",
  "/stock-view/item/1/1",
  "/stock-view/kit/1/1",
  "/stock-view/kit-item/1/1",
  "/stock-view/manual-label/1/1",
  "/stock-view/external-material/1/1",
  "/support",
  "/support/tickets",
  "/support/ticket-details",
  "/support/new-ticket",
  "/support/suggestions",
  "/support/suggestion-details",
  "/support/new-suggestion",
  "/patient/register",
  "/patient/edit/1",
  "/patient/list",
  "/patient/view/1",
  "/user-profile",
  "/surgery",
  "/surgery/start",
  "/triage",
  "/surgery-marathon",
  "/surgery-marathon/details",
  "/surgery-marathon/start",
  "/surgery-marathon/finish",
  "/equipment",
  "/equipment/details/1",
  "/equipment/register",
  "/equipment/link",
  "/equipment/link-select-view",
  "/equipment/link-test-routine",
  "/equipment/success-flow/1/1",
  "/equipment/failure-flow/1/1",
  "/equipment/history",
  "/equipment/batch-details/1/1",
];
// The face-scan screens open the camera; without one they show their camera failure.
export const LOGIN_AREA_SCREENS = [
  "/login",
  "/login/face-scan",
  "/first-access",
  "/first-access/face-scan-instructions",
  "/first-access/face-scan",
  "/no-such-screen",
];

/**
 * Opens `to` as the page's own links do: a history entry the router follows. Runs in the page
 * (pass it to the driver's evaluate, or as source to a WebDriver script).
 * @param {string} to
 */
export function openRouteInPage(to) {
  window.history.pushState({}, "", to);
  window.dispatchEvent(new PopStateEvent("popstate", { state: {} }));
}

/**
 * Waits until the screen has stopped asking: `busy` (a look at the screen: a spinner shows, say)
 * answers false, and no request reached the back-end during the last two looks. A screen still
 * waiting after a few seconds, stretched by the time budget (a camera that never opens here, a
 * request the empty back-end leaves unanswered), is read as it stands.
 * @param {() => Promise<boolean>} busy @param {{ requests: () => unknown[] }} backend
 * @param {{ timeoutMs?: number }} [options]
 */
export async function settled(busy, backend, { timeoutMs = 2500 } = {}) {
  let seen = -1;
  const deadline = Date.now() + scaled(timeoutMs);
  while (Date.now() < deadline) {
    const count = backend.requests().length;
    if (count === seen && !(await busy())) return;
    seen = count;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
