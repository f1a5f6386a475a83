import i18next from "i18next";
import { resourcesFromModules, setupTranslations } from "../app/i18n/setup";

const modules = import.meta.glob("./locales/*/*.json", { eager: true, import: "default" });

/** Sets up the one translation instance over the small fixture catalogues. */
export function setupFixtureTranslations(language = "pt") {
  if (!i18next.isInitialized) setupTranslations(resourcesFromModules(modules), language);
  else void i18next.changeLanguage(language);
  return i18next;
}
