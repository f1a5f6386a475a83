import { setLocale } from "yup";
import { en, es, pt } from "yup-locales";
import { storedLanguage } from "../../app/i18n/languages";

/** The message pack for a date locale code: English, Spanish, else Portuguese. */
export function messagePackFor(localeCode: string | undefined) {
  if (localeCode === "en-US") return en;
  if (localeCode === "es") return es;
  return pt;
}

// The date locales' codes of our languages, without loading the date library for them.
const LOCALE_CODES: Record<string, string> = { pt: "pt-BR", en: "en-US", es: "es" };

/** Chooses the validation messages by the language in force when the page loads. */
export function setupValidationMessages(localeCode: string | undefined = LOCALE_CODES[storedLanguage()]): void {
  setLocale(messagePackFor(localeCode));
}
