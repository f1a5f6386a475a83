import { LANGUAGE_STORAGE_KEY } from "../../../app/i18n/languages";

export const LANGUAGE_CHOICES = [
  { code: "pt", labelKey: "language:portuguese" },
  { code: "en", labelKey: "language:english" },
  { code: "es", labelKey: "language:spanish" },
] as const;

/** The language's short code on the selector's button. */
export function languageShortCode(code: string | undefined): string {
  return (code ?? "").toUpperCase();
}

/** Keeps the kiosk's language for every later page load. */
export function storeLanguage(code: string): void {
  localStorage.setItem(LANGUAGE_STORAGE_KEY, code);
}
