import type { Resource } from "i18next";
import { resourcesFromModules } from "./setup";

/** Every language's catalogues at once, for test pages and tools (the page loads its language alone). */
export const CATALOGUES: Resource = resourcesFromModules(import.meta.glob("../../locales/*/*.json", { eager: true, import: "default" }));
