import type { RouteObject } from "react-router";

export const REGISTER_ROUTES: RouteObject[] = [];
export const EDIT_ROUTES: RouteObject[] = [];

// The wizards load with their route: the label renderer, the QR maker and the print library come with them.
const inspection = (name: "FullInspectionWizard" | "LightInspectionWizard") => async () => ({
  Component: (await import("./inspection/InspectionWizards"))[name],
});

export const INSPECTION_ROUTES: RouteObject[] = [
  { path: "inspection-full", lazy: inspection("FullInspectionWizard") },
  { path: "inspection-light", lazy: inspection("LightInspectionWizard") },
];
export const STOCK_LIST_ROUTES: RouteObject[] = [];
export const STOCK_VIEW_ROUTES: RouteObject[] = [];
