// The patient pages load as one chunk: the router then holds one list of their files, not four.
export { PatientRegisterScreen } from "./register/PatientRegisterScreen";
export { PatientEditScreen } from "./view/PatientEditScreen";
export { PatientListScreen } from "./list/PatientListScreen";
export { PatientViewScreen } from "./view/PatientViewScreen";
