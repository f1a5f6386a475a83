// The external-material registration, loaded when its route is opened.
export { RegisterExternalMaterialWizard } from "./RegisterExternalMaterialWizard";
