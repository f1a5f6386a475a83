import {
  Activity,
  CalendarClock,
  CirclePlus,
  FlaskConical,
  Hospital,
  House,
  LifeBuoy,
  LogOut,
  Package,
  ScanSearch,
  Search,
  Settings,
  ShieldCheck,
  Stethoscope,
  Tag,
  UserRound,
  Users,
  CalendarHeart,
} from "lucide-react";
import type { ReactNode } from "react";

/** One entry of the side menu; `title` is a translation key, sub-entry urls are relative to the entry's url. */
export interface SideMenuEntry {
  title: string;
  icon?: ReactNode;
  url?: string;
  submenus?: SideMenuEntry[];
  onClick?: () => void;
  isAllowedMenu?: boolean;
  requireExplicitModule?: boolean;
}

/** A white rule between groups of entries. */
export const MENU_DIVIDER = "divider" as const;
export type SideMenuRow = SideMenuEntry | typeof MENU_DIVIDER;

const icon = (Icon: typeof House) => <Icon size={28} />;

/** Every area of the kiosk, in menu order. */
export function sideMenuEntries({ logout, isWindows }: { logout: () => void; isWindows: boolean }): SideMenuRow[] {
  return [
    { title: "sidebar:home", url: "/home", icon: icon(House) },
    { title: "sidebar:query", url: "/stock-view", icon: icon(Search) },
    { title: "sidebar:marathon", url: "/surgery-marathon/details", icon: icon(CalendarHeart) },
    {
      title: "sidebar:patient",
      url: "/patient",
      icon: icon(Users),
      submenus: [
        { title: "sidebar:register", url: "/register" },
        { title: "sidebar:history", url: "/list" },
      ],
    },
    { title: "menu:common:patientTriage:label", url: "/triage", icon: icon(Stethoscope) },
    { title: "menu:common:surgeryProcess:label", url: "/surgery", icon: icon(Activity) },
    {
      title: "sidebar:register",
      url: "/register",
      icon: icon(CirclePlus),
      submenus: [
        { title: "sidebar:addKit", url: "/kit" },
        { title: "sidebar:addItem", url: "/item" },
        { title: "sidebar:addExternalMaterial", url: "/external-material" },
      ],
    },
    {
      title: "sidebar:arsenal",
      icon: icon(Package),
      submenus: [
        { title: "sidebar:kits", url: "/stock-list/kits" },
        { title: "sidebar:kits", url: "/stock-list-light/kits" },
        { title: "sidebar:items", url: "/stock-list/items" },
        { title: "sidebar:items", url: "/stock-list-light/items" },
        { title: "sidebar:externalMaterials", url: "/stock-list/external-materials" },
      ],
    },
    {
      title: "sidebar:inspection:title",
      icon: icon(ScanSearch),
      submenus: [
        { title: "sidebar:inspection:light", url: "/inspection-light" },
        { title: "sidebar:inspection:full", url: "/inspection-full" },
        { title: "sidebar:inspection:batch", url: "/inspection-batch" },
        { title: "sidebar:inspection:qrcode", url: "/inspection-qrcode" },
      ],
    },
    { title: "sidebar:inspection:manual", url: "/manual-label", icon: icon(Tag) },
    {
      title: "sidebar:surgeryCenter:title",
      icon: icon(Hospital),
      requireExplicitModule: true,
      submenus: [
        { title: "sidebar:surgeryCenter:input", url: "/stock-input/ARSENAL_2/SURGERY_CENTER" },
        { title: "sidebar:surgeryCenter:receipt", url: "/surgery-center" },
        { title: "sidebar:surgeryCenter:output", url: "/surgery-center-send" },
      ],
    },
    { title: "sidebar:upcomingSurgeries", url: "/surgery-room", icon: icon(CalendarClock) },
    {
      title: "sidebar:equipment:title",
      icon: icon(FlaskConical),
      submenus: [
        { title: "sidebar:equipment:register", url: "/equipment/register" },
        { title: "sidebar:equipment:title", url: "/equipment" },
        { title: "sidebar:equipment:link", url: "/equipment/link-select-view" },
        { title: "sidebar:equipment:history", url: "/equipment/history" },
      ],
    },
    MENU_DIVIDER,
    { title: "sidebar:myData", url: "/user-profile", icon: icon(UserRound), isAllowedMenu: true },
    { title: "sidebar:configurations", url: "/configuration", icon: icon(Settings), isAllowedMenu: isWindows },
    { title: "sidebar:support", url: "/support", icon: icon(LifeBuoy), isAllowedMenu: true },
    MENU_DIVIDER,
    { title: "sidebar:compliance", url: "/compliance", icon: icon(ShieldCheck) },
    { title: "sidebar:logout", onClick: logout, icon: icon(LogOut), isAllowedMenu: true },
  ];
}
