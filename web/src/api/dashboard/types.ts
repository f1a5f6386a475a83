import type { MiniDashboardTypeEnum } from "../enums";
import type { Int } from "../scalars";

export interface DashboardCounts {
  availableMaterialsCount?: Int | null;
  totalMaterialsCount?: Int | null;
  surgeryRoomMaterialsCount?: Int | null;
  recentSurgeriesCount?: Int | null;
  averageSurgeryTimeMinutes?: number | null;
}

/** One month of the inspections chart. */
export interface MonthlyInspections {
  year: Int;
  month: Int;
  success: Int;
  failure: Int;
}

/** One number per requested card type, in the order requested. */
export interface MiniDashboard {
  indicators: number[];
}

/** `MiniDashboard` requires a list; the home screen never sends it without one. */
export type MiniDashboardVariables = {
  types: MiniDashboardTypeEnum[];
};
