import { resourcesFromModules } from "./setup";

export const CATALOGUES = resourcesFromModules(import.meta.glob("../../locales/en/*.json", { eager: true, import: "default" }));
