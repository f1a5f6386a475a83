import { setLocale } from "yup";
import { en, es, pt } from "yup-locales";
import { localeOf } from "../../app/helpers/dates";
import { storedLanguage } from "../../app/i18n/setup";

/** The message pack for a date locale code: English, Spanish, else Portuguese. */
export function messagePackFor(localeCode: string | undefined) {
  if (localeCode === "en-US") return en;
  if (localeCode === "es") return es;
  return pt;
}

/** Chooses the validation messages by the language in force when the page loads. */
export function setupValidationMessages(localeCode: string | undefined = localeOf(storedLanguage()).code): void {
  setLocale(messagePackFor(localeCode));
}
