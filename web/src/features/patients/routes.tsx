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
const surgeryScreen = (name: "SurgeryScreen" | "SurgeryStartWizard") => () =>
  import("./surgery/surgeryScreens").then((screens) => ({ Component: screens[name] }));

export const SURGERY_ROUTES: RouteObject[] = [
  {
    path: "surgery",
    children: [
      { index: true, lazy: surgeryScreen("SurgeryScreen") },
      { path: "start", lazy: surgeryScreen("SurgeryStartWizard") },
    ],
  },
];
export const TRIAGE_ROUTES: RouteObject[] = [
  { path: "triage", lazy: () => import("./triage/TriageScreen").then((screen) => ({ Component: screen.TriageScreen })) },
];
