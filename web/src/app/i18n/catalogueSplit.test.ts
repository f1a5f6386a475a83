import { describe, expect, it } from "vitest";
import { PORTUGUESE_CATALOGUES } from "./catalogues";
import { CATALOGUES as ENGLISH } from "./cataloguesEnglish";
import { CATALOGUES as SPANISH } from "./cataloguesSpanish";
import { LATER_CATALOGUE_FILES } from "./laterCatalogues";
import { SUPPORTED_LANGUAGES } from "./languages";

const ALL_FILES = Object.keys(import.meta.glob("../../locales/*/*.json"));
const namespaceOf = (path: string) => /\/([^/]+)\.json$/.exec(path)?.[1] ?? path;
const filesOf = (language: string, files: string[]) => files.filter((path) => path.includes(`/locales/${language}/`)).map(namespaceOf);

describe("the catalogues split between the first script and later loads", () => {
  const first = Object.keys(PORTUGUESE_CATALOGUES.pt ?? {}).sort();

  it("every language starts with the same namespaces as Portuguese", () => {
    expect(Object.keys(ENGLISH.en ?? {}).sort()).toEqual(first);
    expect(Object.keys(SPANISH.es ?? {}).sort()).toEqual(first);
  });

  it.each(SUPPORTED_LANGUAGES)("in %s every file loads exactly once, first or later", (language) => {
    const later = filesOf(language, LATER_CATALOGUE_FILES);
    expect(later.filter((namespace) => first.includes(namespace))).toEqual([]);
    expect([...first, ...later].sort()).toEqual(filesOf(language, ALL_FILES).sort());
  });
});
