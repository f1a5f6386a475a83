import type { RouteObject } from "react-router";

export const COMPLIANCE_ROUTES: RouteObject[] = [];
export const DASHBOARD_ROUTES: RouteObject[] = [];

const selection = (name: "RegisterSelectView" | "ExternalMaterialSelectView" | "StockSelectView" | "InspectionSelectView") => () =>
  import("./SelectionScreens").then((m) => ({ Component: m[name] }));

// The support, marathon and batch-link selection screens join this list with their own screens.
export const HOME_ROUTES: RouteObject[] = [
  {
    path: "home",
    children: [
      { index: true, lazy: () => import("./HomeScreen").then((m) => ({ Component: m.HomeScreen })) },
      { path: "register-select-view", lazy: selection("RegisterSelectView") },
      { path: "external-material-select-view", lazy: selection("ExternalMaterialSelectView") },
      { path: "stock-select-view", lazy: selection("StockSelectView") },
      { path: "inspection-select-view", lazy: selection("InspectionSelectView") },
    ],
  },
];
