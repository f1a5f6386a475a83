import { resourcesFromModules } from "./setup";

export const CATALOGUES = resourcesFromModules(import.meta.glob("../../locales/es/*.json", { eager: true, import: "default" }));
