import { resourcesFromModules } from "./setup";

// The login area's namespaces in this language (as in catalogues.ts); the rest load with laterCatalogues.ts.
export const CATALOGUES = resourcesFromModules(
  import.meta.glob("../../locales/es/{action,auth,common,error,label,language,placeholder,response,validation}.json", { eager: true, import: "default" }),
);
