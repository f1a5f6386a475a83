/**
 * Key rules of the catalogues: "namespace:path", where every further colon or point
 * descends one level; a key without a colon is looked up in `common`. A key written as
 * free text (a blank or one of , ? ! ;) is looked up whole in `common`.
 */

export const DEFAULT_NAMESPACE = "common";
const FREE_TEXT = /[\s,?!;]/;

export interface ParsedKey {
  /** The key as i18next should look it up ("ns:level.level" for paths). */
  lookup: string;
  /** Free-text keys are looked up whole, without namespace or level splitting. */
  freeText: boolean;
}

export function isFreeTextKey(key: string): boolean {
  return FREE_TEXT.test(key);
}

export function parseKey(key: string): ParsedKey {
  if (isFreeTextKey(key)) return { lookup: key, freeText: true };
  const colon = key.indexOf(":");
  if (colon < 0) return { lookup: key, freeText: false };
  const namespace = key.slice(0, colon);
  const path = key.slice(colon + 1).replace(/:/g, ".");
  return { lookup: `${namespace}:${path}`, freeText: false };
}

/** What a key that resolves in no language shows: everything up to its first colon removed. */
export function missingKeyText(key: string): string {
  const colon = key.indexOf(":");
  return colon < 0 ? key : key.slice(colon + 1);
}
