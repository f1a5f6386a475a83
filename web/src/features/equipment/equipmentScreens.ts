// The screens the equipment routes load, in one chunk of their own.
export { EquipmentListScreen } from "./list/EquipmentListScreen";
export { EquipmentDetailsScreen } from "./details/EquipmentDetailsScreen";
export { RegisterEquipmentWizard } from "./register/RegisterEquipmentWizard";
export { EditEquipmentScreen } from "./edit/EditEquipmentScreen";
export { LinkSelectView } from "./link/LinkSelectView";
export { LinkMaterialsWizard, LinkTestRoutineWizard } from "./link/LinkWizards";
export { BatchSuccessWizard, BatchFailureWizard } from "./outcome/BatchOutcomeWizards";
export { BatchHistoryScreen } from "./history/BatchHistoryScreen";
export { BatchDetailsScreen } from "./batch/BatchDetailsScreen";
