import type { RouteObject } from "react-router";

export const COMPLIANCE_ROUTES: RouteObject[] = [
  { path: "compliance", lazy: () => import("./compliance/ComplianceScreen").then((m) => ({ Component: m.ComplianceScreen })) },
];

export const DASHBOARD_ROUTES: RouteObject[] = [
  {
    path: "dashboard",
    children: [
      { index: true, lazy: () => import("./dashboard/dashboardScreens").then((m) => ({ Component: m.DashboardScreen })) },
      {
        path: "surgeries-done",
        lazy: () => import("./dashboard/dashboardScreens").then((m) => ({ Component: m.SurgeriesDoneRoute })),
      },
      { path: "surgery-details", lazy: () => import("./dashboard/dashboardScreens").then((m) => ({ Component: m.SurgeryDetailsScreen })) },
      { path: "materials-in-stock", lazy: () => import("./dashboard/dashboardScreens").then((m) => ({ Component: m.MaterialsInStockScreen })) },
      { path: "materials-in-surgery", lazy: () => import("./dashboard/dashboardScreens").then((m) => ({ Component: m.MaterialsInSurgeryScreen })) },
    ],
  },
];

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
