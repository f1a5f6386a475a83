import type { RouteObject } from "react-router";
import { FilterProvider } from "../../ui/lists/FilterProvider";

export const COMPLIANCE_ROUTES: RouteObject[] = [
  { path: "compliance", lazy: () => import("./compliance/ComplianceScreen").then((m) => ({ Component: m.ComplianceScreen })) },
];

export const DASHBOARD_ROUTES: RouteObject[] = [
  {
    path: "dashboard",
    children: [
      { index: true, lazy: () => import("./dashboard/DashboardScreen").then((m) => ({ Component: m.DashboardScreen })) },
      {
        path: "surgeries-done",
        lazy: () =>
          import("./dashboard/SurgeriesDoneScreen").then((m) => ({
            Component: () => (
              <FilterProvider>
                <m.SurgeriesDoneScreen />
              </FilterProvider>
            ),
          })),
      },
      { path: "surgery-details", lazy: () => import("./dashboard/SurgeriesDoneScreen").then((m) => ({ Component: m.SurgeryDetailsScreen })) },
      { path: "materials-in-stock", lazy: () => import("./dashboard/MaterialListScreens").then((m) => ({ Component: m.MaterialsInStockScreen })) },
      { path: "materials-in-surgery", lazy: () => import("./dashboard/MaterialListScreens").then((m) => ({ Component: m.MaterialsInSurgeryScreen })) },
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
