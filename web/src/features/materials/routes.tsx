import type { RouteObject } from "react-router";

const registrationScreen = (name: "RegisterItemWizard" | "RegisterKitWizard") => () => import("./registration/registrationScreens").then((m) => ({ Component: m[name] }));

export const REGISTER_ROUTES: RouteObject[] = [
  {
    path: "register",
    children: [
      { path: "item", lazy: registrationScreen("RegisterItemWizard") },
      { path: "kit", lazy: registrationScreen("RegisterKitWizard") },
      { path: "external-material", lazy: () => import("./external/externalMaterialScreens").then((m) => ({ Component: m.RegisterExternalMaterialWizard })) },
    ],
  },
];
const editScreen = (name: "EditItemScreen" | "EditKitScreen") => () => import("./edit/editScreens").then((m) => ({ Component: m[name] }));

export const EDIT_ROUTES: RouteObject[] = [
  {
    path: "edit",
    children: [
      { path: "item/:id", lazy: editScreen("EditItemScreen") },
      { path: "kit/:id", lazy: editScreen("EditKitScreen") },
    ],
  },
];

// The wizards load with their route: the label renderer, the QR maker and the print library come with them.
const inspection = (name: "FullInspectionWizard" | "LightInspectionWizard") => async () => ({
  Component: (await import("./inspection/InspectionWizards"))[name],
});

export const INSPECTION_ROUTES: RouteObject[] = [
  { path: "inspection-qrcode", lazy: async () => ({ Component: (await import("./inspection/qrcode/QrCodeInspectionWizard")).QrCodeInspectionWizard }) },
  { path: "inspection-full", lazy: inspection("FullInspectionWizard") },
  { path: "inspection-light", lazy: inspection("LightInspectionWizard") },
  { path: "inspection-batch", lazy: async () => ({ Component: (await import("./inspection/batch/BatchInspectionWizard")).BatchInspectionWizard }) },
];
export const STOCK_LIST_ROUTES: RouteObject[] = [];
export const STOCK_VIEW_ROUTES: RouteObject[] = [];
