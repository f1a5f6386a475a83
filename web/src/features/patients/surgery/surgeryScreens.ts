// The surgery screen and its wizard load as one chunk.
export { SurgeryScreen } from "./SurgeryScreen";
export { SurgeryStartWizard } from "./start/SurgeryStartWizard";
