import i18next from "i18next";
import { FALLBACK_LANGUAGE } from "./languages";

// Every namespace the login area does not read (catalogues.ts names those) stays out of the
// page's first script: screens, routes and dialogs outside the login screen load these first.
const MODULES = import.meta.glob(
  ["../../locales/*/*.json", "!../../locales/*/{action,auth,common,error,label,language,placeholder,response,validation}.json"],
  { import: "default" },
);

/** The files this module loads, for the test that keeps the two lists apart. */
export const LATER_CATALOGUE_FILES = Object.keys(MODULES);

const loaded = new Map<string, Promise<void>>();

async function load(language: string): Promise<void> {
  const files = Object.entries(MODULES).filter(([path]) => path.includes(`/locales/${language}/`));
  await Promise.all(
    files.map(async ([path, read]) => {
      const namespace = /\/([^/]+)\.json$/.exec(path)?.[1];
      if (namespace) i18next.addResourceBundle(language, namespace, (await read()) as object, true, true);
    }),
  );
}

// The router starts its first navigation as soon as it is created, which can be before the
// translations are set up; bundles added then would be replaced by the set-up's own.
function translationsReady(): Promise<void> {
  if (i18next.isInitialized) return Promise.resolve();
  return new Promise((resolve) => i18next.on("initialized", () => resolve()));
}

/** Portuguese (every text's fallback) and the language's own; each language is read once. */
export async function loadLaterCatalogues(): Promise<void> {
  await translationsReady();
  const language = i18next.language;
  const languages = language === FALLBACK_LANGUAGE ? [FALLBACK_LANGUAGE] : [FALLBACK_LANGUAGE, language];
  await Promise.all(
    languages.map((lang) => {
      let pending = loaded.get(lang);
      if (!pending) {
        pending = load(lang).catch((error: unknown) => {
          loaded.delete(lang);
          console.error("Catalogues could not be loaded:", lang, error instanceof Error ? error.message : String(error));
        });
        loaded.set(lang, pending);
      }
      return pending;
    }),
  );
}

/** A module loader (for `lazy()` or a route) that runs once the later catalogues are in. */
export function afterLaterCatalogues<T>(load: () => Promise<T>): () => Promise<T> {
  return () => loadLaterCatalogues().then(load);
}
