import type { ProfileModule } from "../../app/session/authUser";
import { isMenuAllowed } from "./menuRules";
import type { SideMenuEntry } from "./sideMenuEntries";

/** A side-menu entry as shown: its full address and its visible sub-entries. */
export interface VisibleMenuEntry {
  entry: SideMenuEntry;
  address?: string;
  children: VisibleMenuEntry[];
}

function addressOf(entry: SideMenuEntry, parentUrl?: string): string | undefined {
  if (!entry.url) return undefined;
  return `${parentUrl ?? ""}${entry.url}`;
}

/** The entry as the profile sees it, or nothing when it is hidden (or has nothing to do). */
export function visibleEntry(entry: SideMenuEntry, modules: ProfileModule[] | undefined, parentUrl?: string): VisibleMenuEntry | undefined {
  if (!entry.url && !entry.submenus?.length && !entry.onClick) return undefined;
  const address = addressOf(entry, parentUrl);
  const subPaths = (entry.submenus ?? []).filter((sub) => sub.url).map((sub) => `${entry.url ?? ""}${sub.url}`);
  const allowed = isMenuAllowed({
    path: address,
    subPaths,
    isAllowedMenu: entry.isAllowedMenu,
    requireExplicitModule: entry.requireExplicitModule,
    modules,
  });
  if (!allowed) return undefined;
  const children = (entry.submenus ?? []).map((sub) => visibleEntry(sub, modules, entry.url)).filter((sub): sub is VisibleMenuEntry => sub !== undefined);
  return { entry, address, children };
}
