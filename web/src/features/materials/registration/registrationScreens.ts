// The registration screens, loaded together when one of their routes is opened.
export { RegisterItemWizard } from "./item/RegisterItemWizard";
export { RegisterKitWizard } from "./kit/RegisterKitWizard";
