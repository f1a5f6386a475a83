import type { Resource } from "i18next";
import { FALLBACK_LANGUAGE } from "./languages";
import { resourcesFromModules } from "./setup";

/**
 * Portuguese, the fallback of every text, is part of the page's first script; the other
 * languages' catalogues ("<language>/<namespace>.json") load before the page mounts, and
 * only for the language the kiosk uses. The signed-in screens' own namespaces load later
 * (signedInCatalogues.ts).
 */
const PORTUGUESE: Resource = resourcesFromModules(
  import.meta.glob(
    [
      "../../locales/pt/*.json",
      "!../../locales/pt/{compliance,container,dashboard,equipment,external-material,faldrin,inspection,marathon,patient,patient-surgery,purge-cme,qrcode,register,scale,surgery,triage,sidebar}.json",
    ],
    { eager: true, import: "default" },
  ),
);

const OTHER_LANGUAGES: Record<string, () => Promise<{ CATALOGUES: Resource }>> = {
  en: () => import("./cataloguesEnglish"),
  es: () => import("./cataloguesSpanish"),
};

export const PORTUGUESE_CATALOGUES = PORTUGUESE;

/** The catalogues a page in this language needs: Portuguese and the language's own. */
export async function cataloguesFor(language: string): Promise<Resource> {
  const load = language === FALLBACK_LANGUAGE ? undefined : OTHER_LANGUAGES[language];
  if (!load) return PORTUGUESE;
  try {
    return { ...PORTUGUESE, ...(await load()).CATALOGUES };
  } catch (error) {
    console.error("Catalogues could not be loaded:", language, error instanceof Error ? error.message : String(error));
    return PORTUGUESE;
  }
}
