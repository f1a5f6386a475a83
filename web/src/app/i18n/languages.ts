/** The languages the page speaks and the one this kiosk last chose. */
export const SUPPORTED_LANGUAGES = ["pt", "en", "es"] as const;
export type Language = (typeof SUPPORTED_LANGUAGES)[number];
export const FALLBACK_LANGUAGE: Language = "pt";
export const LANGUAGE_STORAGE_KEY = "lang";

/** The language chosen on this kiosk; a stored value we do not support reads as Portuguese. */
export function storedLanguage(): Language {
  let value: string | null = null;
  try {
    value = localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch {
    value = null;
  }
  return (SUPPORTED_LANGUAGES as readonly string[]).includes(value ?? "") ? (value as Language) : FALLBACK_LANGUAGE;
}
