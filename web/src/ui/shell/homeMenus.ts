import { Archive, ClipboardPenLine, Handshake, Microwave, QrCode, Syringe, UserRoundPlus, type LucideIcon } from "lucide-react";
import { MiniDashboardTypeEnum } from "../../api/enums";

export interface HomeMenuEntry {
  icon: LucideIcon;
  label: string;
  description: string;
  url: string;
}

export interface HomeMenuConfig {
  menus: HomeMenuEntry[];
  miniDashboard: { title: string; types: MiniDashboardTypeEnum[]; labels: string[] };
}

function card(key: string, icon: LucideIcon, url: string): HomeMenuEntry {
  return { icon, label: `menu:common:${key}:label`, description: `menu:common:${key}:description`, url };
}

const PATIENT_CARDS = [
  card("patientRegistration", UserRoundPlus, "/patient/register"),
  card("patientTriage", ClipboardPenLine, "/triage"),
  card("surgeryProcess", Syringe, "/surgery"),
];

const SURGERIES_DASHBOARD: HomeMenuConfig["miniDashboard"] = {
  title: "dashboard:surgeries:title",
  types: [MiniDashboardTypeEnum.SurgeriesDone, MiniDashboardTypeEnum.AwaitingSurgery],
  labels: ["dashboard:surgeries:finishedSurgeries", "dashboard:surgeries:awaitingSurgery"],
};

export const ADMIN_HOME_MENU: HomeMenuConfig = {
  menus: [...PATIENT_CARDS, card("surgeryMarathon", Handshake, "/surgery-marathon")],
  miniDashboard: SURGERIES_DASHBOARD,
};

export const SURGERY_HOME_MENU: HomeMenuConfig = {
  menus: PATIENT_CARDS,
  miniDashboard: SURGERIES_DASHBOARD,
};

export const CME_HOME_MENU: HomeMenuConfig = {
  menus: [
    card("surgeryMarathon", Handshake, "/surgery-marathon"),
    card("inspection", QrCode, "/home/inspection-select-view"),
    card("equipment", Microwave, "/home/equipment-select-view"),
    card("arsenal", Archive, "/home/stock-select-view"),
  ],
  miniDashboard: {
    title: "dashboard:patients:title",
    types: [MiniDashboardTypeEnum.NewPatients, MiniDashboardTypeEnum.AwaitingSurgery],
    labels: ["dashboard:patients:newToday", "dashboard:patients:awaitingSurgery"],
  },
};

export const HOME_MENUS_BY_PROFILE: Record<string, HomeMenuConfig> = {
  ADMIN: ADMIN_HOME_MENU,
  SURGERY: SURGERY_HOME_MENU,
  CME: CME_HOME_MENU,
};

/** The home menu of a profile code; nothing for an unknown code or no profile. */
export function homeMenuOf(code: string | undefined | null): HomeMenuConfig | undefined {
  return code && Object.hasOwn(HOME_MENUS_BY_PROFILE, code) ? HOME_MENUS_BY_PROFILE[code] : undefined;
}
