import { resourcesFromModules } from "./setup";

export const CATALOGUES = resourcesFromModules(
  import.meta.glob(
    [
      "../../locales/es/*.json",
      "!../../locales/es/{compliance,container,dashboard,equipment,external-material,faldrin,inspection,marathon,patient,patient-surgery,purge-cme,qrcode,register,scale,surgery,triage,sidebar}.json",
    ],
    { eager: true, import: "default" },
  ),
);
