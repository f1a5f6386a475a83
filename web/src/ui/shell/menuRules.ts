import type { ProfileModule } from "../../app/session/authUser";

export interface MenuRuleInput {
  path?: string;
  parentPath?: string;
  subPaths?: string[];
  /** Shown whatever the modules. */
  isAllowedMenu?: boolean;
  modules?: ProfileModule[] | null;
  /** A module must name the entry itself or something beneath it. */
  requireExplicitModule?: boolean;
}

/** `address` is `base` or lies beneath it ("/register/kit" under "/register", not "/registers"). */
function isAtOrBelow(address: string | undefined, base: string | undefined): boolean {
  if (!address || !base) return false;
  return address === base || address.startsWith(`${base}/`);
}

/** Whether the current profile's modules open a menu entry or card. */
export function isMenuAllowed({ path, parentPath, subPaths = [], isAllowedMenu, modules, requireExplicitModule }: MenuRuleInput): boolean {
  if (isAllowedMenu) return true;
  if (!modules || modules.length === 0) return false;
  const paths = modules.map((module) => module.path).filter((entry): entry is string => typeof entry === "string" && entry !== "");
  if (requireExplicitModule) {
    return paths.some((modulePath) => isAtOrBelow(modulePath, path) || subPaths.some((sub) => isAtOrBelow(modulePath, sub)));
  }
  return paths.some(
    (modulePath) =>
      modulePath === path ||
      (parentPath !== undefined && modulePath === parentPath) ||
      isAtOrBelow(path, modulePath) ||
      subPaths.some((sub) => isAtOrBelow(sub, modulePath)),
  );
}
