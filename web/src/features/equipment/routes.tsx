import type { RouteObject } from "react-router";
import type * as Screens from "./equipmentScreens";

const screen = (name: keyof typeof Screens) => () => import("./equipmentScreens").then((m) => ({ Component: m[name] }));

export const EQUIPMENT_ROUTES: RouteObject[] = [
  {
    path: "equipment",
    children: [
      { index: true, lazy: screen("EquipmentListScreen") },
      { path: "details/:id", lazy: screen("EquipmentDetailsScreen") },
      { path: "register", lazy: screen("RegisterEquipmentWizard") },
      { path: "link/:batchId?", lazy: screen("LinkMaterialsWizard") },
      { path: "link-select-view", lazy: screen("LinkSelectView") },
      { path: "link-test-routine/:batchId?/:testRoutineId?", lazy: screen("LinkTestRoutineWizard") },
      { path: "success-flow/:id/:batchId", lazy: screen("BatchSuccessWizard") },
      { path: "failure-flow/:id/:batchId", lazy: screen("BatchFailureWizard") },
      { path: "history", lazy: screen("BatchHistoryScreen") },
      { path: "batch-details/:id/:batchId", lazy: screen("BatchDetailsScreen") },
    ],
  },
];

/** The edit screen of an equipment, in the edit route group's address space. */
export const EQUIPMENT_EDIT_ROUTES: RouteObject[] = [{ path: "edit/equipment/:id", lazy: screen("EditEquipmentScreen") }];

/** The batch-link choice reached from the home menu's equipment card. */
export const EQUIPMENT_HOME_ROUTES: RouteObject[] = [{ path: "home/equipment-select-view", lazy: screen("LinkSelectView") }];
