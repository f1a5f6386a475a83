import type { RouteObject } from "react-router";

const patientScreen = (name: "PatientRegisterScreen" | "PatientEditScreen" | "PatientListScreen" | "PatientViewScreen") => () =>
  import("./patientScreens").then((screens) => ({ Component: screens[name] }));

export const PATIENT_ROUTES: RouteObject[] = [
  {
    path: "patient",
    children: [
      { path: "register", lazy: patientScreen("PatientRegisterScreen") },
      { path: "edit/:id", lazy: patientScreen("PatientEditScreen") },
      { path: "list", lazy: patientScreen("PatientListScreen") },
      { path: "view/:id", lazy: patientScreen("PatientViewScreen") },
    ],
  },
];
export const SURGERY_ROUTES: RouteObject[] = [];
export const TRIAGE_ROUTES: RouteObject[] = [
  { path: "triage", lazy: () => import("./triage/TriageScreen").then((screen) => ({ Component: screen.TriageScreen })) },
];
