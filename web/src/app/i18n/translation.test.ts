import { afterEach, beforeAll, describe, expect, it } from "vitest";
import i18next from "i18next";
import { setupFixtureTranslations } from "../../test-fixtures/translations";
import { t } from "./t";
import { formatInterpolation } from "./formatInterpolation";
import { fillPlaceholder, findPlaceholders, joinList, translateWithFallback } from "./translate";
import { storedLanguage } from "./languages";

beforeAll(() => {
  setupFixtureTranslations("pt");
});
afterEach(async () => {
  await i18next.changeLanguage("pt");
});

describe("key rules and the missing-key display", () => {
  it.each([
    ["colon and point levels alike", "menu:stock:output:label", "Saída de estoque"],
    ["point levels", "menu:stock.output.label", "Saída de estoque"],
    ["a key without a namespace is read from common", "kit", "Kit comum"],
    ["every text is trimmed", "common:padded", "com espaços"],
    ["a missing path shows its levels joined by points", "menu:stock:label", "stock.label"],
    ["a missing key without a colon shows as written", "notThere", "notThere"],
    ["free text is looked up whole and shown after its first colon", "Erro: algo falhou", " algo falhou"],
    ["free text without a colon shows whole", "Algo falhou!", "Algo falhou!"],
  ])("%s", (_, key, expected) => {
    expect(t(key)).toBe(expected);
  });

  it("a key missing in the current language shows the Portuguese text", async () => {
    await i18next.changeLanguage("en");
    expect(t("common:onlyPt")).toBe("Só em português");
  });

  it("a key holding an object or a list returns it", () => {
    expect(t("common:list")).toEqual([{ title: "um" }, { title: "dois" }]);
  });

  it("an unsupported stored language reads as Portuguese", () => {
    localStorage.setItem("lang", "fr");
    expect(storedLanguage()).toBe("pt");
    localStorage.setItem("lang", "es");
    expect(storedLanguage()).toBe("es");
    localStorage.removeItem("lang");
  });
});

describe("formatInterpolation, applied to every inserted value", () => {
  it.each([
    ["zero is inserted as the digit", "common:counted", { count: 0 }, "0 itens"],
    ["a missing value takes the default word", "common:withDefault", {}, "Nenhum materiais lido"],
    ["an empty value takes the default word", "common:withDefault", { entity: "" }, "Nenhum materiais lido"],
    ["a present value replaces the default word and is translated", "common:withDefault", { entity: "kitItem" }, "Nenhum item de kit lido"],
    ["lower applies after the look-up", "common:lowered", { label: "Filter" }, "Limpar filtro"],
    ["a value that is a common key shows translated", "common:greeting", { name: "kit" }, "Olá, Kit comum"],
    ["a plain value is kept", "common:greeting", { name: "Ana" }, "Olá, Ana"],
    ["a value that is itself a whole key shows its text", "common:greeting", { name: "entity:kitItem" }, "Olá, item de kit"],
    ["a whole key in another namespace than the looked-up ones", "common:greeting", { name: "menu:stock:output:label" }, "Olá, Saída de estoque"],
    ["a value with a colon that is no key is kept", "common:greeting", { name: "10:30" }, "Olá, 10:30"],
    ["upper", "common:upper", { value: "batch" }, "LOTE"],
    ["capitalize", "common:cap", { value: "mIXED" }, "Mixed"],
    ["null and false give the empty text", "common:greeting", { name: null }, "Olá,"],
  ])("%s", (_, key, values, expected) => {
    expect(t(key, values)).toBe(expected);
  });

  it.each([
    [undefined, undefined, ""],
    [false, undefined, ""],
    [0, undefined, "0"],
    ["", "default:palavra", "palavra"],
    ["item", "upper", "ITEM"],
    ["Filter", undefined, "Filtro"],
  ])("formatInterpolation(%j, %j) = %j", (value, format, expected) => {
    expect(formatInterpolation(value, format)).toBe(expected);
  });
});

describe("plurals by language", () => {
  it.each([
    ["pt", 0, "0 item"],
    ["pt", 1, "1 item"],
    ["pt", 2, "2 itens"],
    ["es", 0, "0 item"],
    ["es", 1, "1 item"],
    ["es", 5, "5 ítems"],
    ["en", 1, "1 item"],
    ["en", 3, "3 items"],
  ])("%s, count %i", async (language, count, expected) => {
    await i18next.changeLanguage(language);
    expect(t("plural:itemWithCount", { count })).toBe(expected);
  });

  it.each([
    ["pt", 0, "0 kit"],
    ["es", 0, "0 kits"],
    ["en", 0, "0 kits"],
  ])("without a zero form, %s follows its plural category for 0", async (language, count, expected) => {
    await i18next.changeLanguage(language);
    expect(t("plural:kitWithCount", { count })).toBe(expected);
  });

  it("a family without _one uses its bare key as the singular", () => {
    expect(t("plural:added", { count: 2 })).toBe("adicionados");
    expect(t("plural:added", { count: 1 })).toBe("adicionado");
  });
});

describe("text helpers over translations", () => {
  it.each([
    [["a", "b", "c"], "a, b e c"],
    [["a", " ", "b"], "a e b"],
    [["só"], "só"],
    [[" "], "—"],
    [[], "—"],
    [[1, null, "x"], "x"],
  ])("joinList(%j) = %j", (texts, expected) => {
    expect(joinList(texts)).toBe(expected);
  });

  it.each([
    ["kit", "common", undefined, "Kit comum"],
    ["kit", "entity", undefined, "Kit comum"],
    ["item", "entity", undefined, "Item"],
    ["nothing", "entity", undefined, "nothing"],
    ["", "entity", "material", "material"],
    ["", "entity", undefined, ""],
  ])("translateWithFallback(%j, %j, %j) = %j", (key, namespace, fallback, expected) => {
    expect(translateWithFallback(key, namespace, fallback)).toBe(expected);
  });

  it("finds and fills single-brace placeholders", () => {
    expect(findPlaceholders("Kit {name} em {place}")).toEqual(["{name}", "{place}"]);
    expect(findPlaceholders("sem nada")).toBeUndefined();
    expect(fillPlaceholder(" Kit {name} {name} ", "A", "name")).toBe("Kit A A");
    expect(fillPlaceholder("Kit {a} {b}", 7)).toBe("Kit 7 7");
    expect(fillPlaceholder(" Kit {a} ", undefined)).toBe("Kit {a}");
  });
});
