import type { Resource } from "i18next";
import { resourcesFromModules } from "./setup";

/** Every catalogue file "<language>/<namespace>.json" is part of the page's code. */
const modules = import.meta.glob("../../locales/*/*.json", { eager: true, import: "default" });

export const CATALOGUES: Resource = resourcesFromModules(modules);
