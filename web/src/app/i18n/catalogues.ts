import type { Resource } from "i18next";
import { FALLBACK_LANGUAGE } from "./languages";
import { resourcesFromModules } from "./setup";

/**
 * The page's first script holds only the namespaces the login area reads, in Portuguese (every
 * text's fallback); the same namespaces of the kiosk's other language load before the page
 * mounts. Every other namespace loads with the first screen that needs it (laterCatalogues.ts).
 * The list is repeated in the globs of cataloguesEnglish.ts, cataloguesSpanish.ts and
 * laterCatalogues.ts (a glob takes literals only); catalogueSplit.test.ts keeps them together.
 */
const PORTUGUESE: Resource = resourcesFromModules(
  import.meta.glob("../../locales/pt/{action,auth,common,error,label,language,placeholder,response,validation}.json", {
    eager: true,
    import: "default",
  }),
);

const OTHER_LANGUAGES: Record<string, () => Promise<{ CATALOGUES: Resource }>> = {
  en: () => import("./cataloguesEnglish"),
  es: () => import("./cataloguesSpanish"),
};

export const PORTUGUESE_CATALOGUES = PORTUGUESE;

/** The catalogues a page in this language starts with: Portuguese and the language's own. */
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
