import type { RouteObject } from "react-router";

export const PATIENT_ROUTES: RouteObject[] = [
  {
    path: "patient",
    children: [
      { path: "register", lazy: () => import("./register/PatientRegisterScreen").then((m) => ({ Component: m.PatientRegisterScreen })) },
      { path: "edit/:id", lazy: () => import("./view/PatientEditScreen").then((m) => ({ Component: m.PatientEditScreen })) },
      { path: "list", lazy: () => import("./list/PatientListScreen").then((m) => ({ Component: m.PatientListScreen })) },
      { path: "view/:id", lazy: () => import("./view/PatientViewScreen").then((m) => ({ Component: m.PatientViewScreen })) },
    ],
  },
];
export const SURGERY_ROUTES: RouteObject[] = [];
export const TRIAGE_ROUTES: RouteObject[] = [];
export const MARATHON_ROUTES: RouteObject[] = [];
