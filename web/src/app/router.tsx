import { createBrowserRouter, matchRoutes, type RouteObject } from "react-router";
import { EQUIPMENT_EDIT_ROUTES, EQUIPMENT_HOME_ROUTES, EQUIPMENT_ROUTES } from "../features/equipment/routes";
import { COMPLIANCE_ROUTES, DASHBOARD_ROUTES, HOME_ROUTES } from "../features/home/routes";
import { CONFIGURATION_ROUTES, MANUAL_LABEL_ROUTES } from "../features/devices/routes";
import { EDIT_ROUTES, INSPECTION_ROUTES, REGISTER_ROUTES, STOCK_LIST_ROUTES, STOCK_VIEW_ROUTES } from "../features/materials/routes";
import { SUPPORT_HOME_ROUTES, SUPPORT_ROUTES } from "../features/support/routes";
import { PATIENT_ROUTES, SURGERY_ROUTES, TRIAGE_ROUTES } from "../features/patients/routes";
import { MARATHON_HOME_ROUTES, MARATHON_ROUTES } from "../features/patients/marathon/routes";
import { AUTH_ROUTES, USER_PROFILE_ROUTES } from "../features/sign-in/routes";
import { AuthenticatedLayout } from "../ui/shell/AuthenticatedLayout";
import { afterLaterCatalogues, loadLaterCatalogues } from "./i18n/laterCatalogues";
import { LoginAreaLayout } from "../ui/shell/LoginAreaLayout";
import { NotFoundPage } from "../ui/shell/NotFoundPage";
import { RouteErrorPage } from "../ui/shell/RouteErrorPage";
import { LOGIN_PATH } from "./providers/SessionProvider";
import { isAuthenticated } from "./session/authStorage";

/**
 * Signed-in screens may read their texts as their modules load: each screen's module is fetched
 * only once the catalogues the login area leaves out are in.
 */
function withLaterCatalogues(routes: RouteObject[]): RouteObject[] {
  return routes.map((route) => {
    const lazy = typeof route.lazy === "function" ? route.lazy : undefined;
    return {
      ...route,
      ...(lazy ? { lazy: afterLaterCatalogues(lazy) } : {}),
      ...(route.children ? { children: withLaterCatalogues(route.children) } : {}),
    } as RouteObject;
  });
}

/** The route tree: the signed-in branch and the sign-in area with the catch-all. */
export const APP_ROUTES: RouteObject[] = [
  {
    path: "",
    element: <AuthenticatedLayout />,
    loader: () => loadLaterCatalogues().then(() => null),
    HydrateFallback: () => null,
    errorElement: <RouteErrorPage />,
    children: withLaterCatalogues([
      ...EQUIPMENT_ROUTES,
      ...EQUIPMENT_EDIT_ROUTES,
      ...EQUIPMENT_HOME_ROUTES,
      ...COMPLIANCE_ROUTES,
      ...CONFIGURATION_ROUTES,
      ...REGISTER_ROUTES,
      ...DASHBOARD_ROUTES,
      ...EDIT_ROUTES,
      ...HOME_ROUTES,
      ...SUPPORT_HOME_ROUTES,
      ...INSPECTION_ROUTES,
      ...MANUAL_LABEL_ROUTES,
      ...STOCK_LIST_ROUTES,
      ...STOCK_VIEW_ROUTES,
      ...SUPPORT_ROUTES,
      ...PATIENT_ROUTES,
      ...USER_PROFILE_ROUTES,
      ...SURGERY_ROUTES,
      ...TRIAGE_ROUTES,
      ...MARATHON_ROUTES,
      ...MARATHON_HOME_ROUTES,
    ]),
  },
  {
    element: <LoginAreaLayout />,
    errorElement: <RouteErrorPage />,
    children: [...AUTH_ROUTES, { path: "*", element: <NotFoundPage /> }],
  },
];

/**
 * Without a stored user, an address of the signed-in branch (the kiosk opens "/") starts at the
 * login screen, where the branch's layout would send it: the branch's screen and the catalogues
 * it waits for are then not fetched before the login screen paints.
 */
export function startAtLogin(): void {
  if (isAuthenticated()) return;
  const signedInBranch = APP_ROUTES[0];
  if (matchRoutes(APP_ROUTES, window.location.pathname)?.[0]?.route !== signedInBranch) return;
  window.history.replaceState(window.history.state, "", LOGIN_PATH);
}

startAtLogin();
export const APP_ROUTER = createBrowserRouter(APP_ROUTES);
