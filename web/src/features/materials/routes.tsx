import type { RouteObject } from "react-router";

const registrationScreen = (name: "RegisterItemWizard" | "RegisterKitWizard") => () =>
  import("./registration/registrationScreens").then((m) => ({ Component: m[name] }));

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
const stockScreen = (name: keyof typeof import("./stock/stockScreens")) => () => import("./stock/stockScreens").then((m) => ({ Component: m[name] }));

export const STOCK_LIST_ROUTES: RouteObject[] = [
  { path: "stock-list/kits", lazy: stockScreen("KitStock") },
  { path: "stock-list/items", lazy: stockScreen("ItemStock") },
  { path: "stock-list/external-materials", lazy: stockScreen("ExternalMaterialStock") },
  { path: "stock-list-light/kits", lazy: stockScreen("KitStockLight") },
  { path: "stock-list-light/items", lazy: stockScreen("ItemStockLight") },
];
export const STOCK_VIEW_ROUTES: RouteObject[] = [
  {
    path: "stock-view",
    children: [
      { index: true, lazy: stockScreen("StockView") },
      { path: "item/:id/:materialId", lazy: stockScreen("ItemPage") },
      { path: "kit/:id/:materialId", lazy: stockScreen("KitPage") },
      { path: "kit-item/:id/:materialId", lazy: stockScreen("KitItemPage") },
      { path: "manual-label/:id/:materialId", lazy: stockScreen("ManualLabelPage") },
      { path: "external-material/:id/:materialId", lazy: stockScreen("ExternalMaterialPage") },
    ],
  },
];
