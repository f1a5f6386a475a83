// The dashboard screens load as one chunk: one lazy boundary keeps the entry's preload table small.
export { DashboardScreen } from "./DashboardScreen";
export { SurgeriesDoneRoute, SurgeryDetailsScreen } from "./SurgeriesDoneScreen";
export { MaterialsInStockScreen, MaterialsInSurgeryScreen } from "./MaterialListScreens";
