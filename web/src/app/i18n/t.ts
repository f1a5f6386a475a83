// Translation for every screen, apart from the set-up: the page's one instance, read at call time.
import i18next, { type TOptions } from "i18next";
import { FALLBACK_LANGUAGE } from "./languages";

export type TFunction = (key: string | string[], options?: TOptions) => unknown;

/** The global translation function of the one instance. */
export function t(key: string, values?: Record<string, unknown>): string {
  return (i18next.t as unknown as TFunction)(key, values as TOptions) as string;
}

export function keyExists(key: string): boolean {
  return i18next.exists(key);
}

export function currentLanguage(): string {
  return i18next.language ?? FALLBACK_LANGUAGE;
}
