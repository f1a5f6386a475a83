import { beforeAll, describe, expect, it } from "vitest";
import { CATALOGUES } from "../../../app/i18n/allCatalogues";
import { setupTranslations } from "../../../app/i18n/setup";
import { DISCHARGE_SCHEMA, DISCHARGE_SIGNATURE_SCHEMA, dischargeInput } from "./dischargeSchema";

beforeAll(() => {
  setupTranslations(CATALOGUES, "pt");
});

const failures = (schema: typeof DISCHARGE_SCHEMA | typeof DISCHARGE_SIGNATURE_SCHEMA, values: object) =>
  schema.validate(values, { abortEarly: false }).then(
    () => [],
    (failure: { inner: { path: string; message: string }[] }) => failure.inner.map(({ path, message }) => `${path}: ${message}`),
  );

describe("discharge forms", () => {
  it.each<[string, object, string[]]>([
    ["vital signs and an observation", { arterialPressure: "120/80", spo2Percent: "98", observation: "ok" }, []],
    ["the top of the SpO2 range, no observation", { arterialPressure: "120/80", spo2Percent: "100", observation: null }, []],
    ["an SpO2 above 100", { arterialPressure: "120/80", spo2Percent: "101" }, ["spo2Percent: O valor deve estar entre 0 e 100%"]],
    ["nothing typed", { arterialPressure: "", spo2Percent: undefined }, ["arterialPressure: Campo obrigatório", "spo2Percent: Campo obrigatório"]],
  ])("vital signs: %s", async (_case, values, expected) => {
    expect(await failures(DISCHARGE_SCHEMA, values)).toEqual(expected);
  });

  it.each<[string, object, string[]]>([
    ["a companion who signed", { dischargeCompanion: "Maria", signature: "data:image/png;base64,AAAA" }, []],
    ["no companion, no signature", { dischargeCompanion: "", signature: "" }, ["dischargeCompanion: Campo obrigatório", "signature: Campo obrigatório"]],
  ])("term: %s", async (_case, values, expected) => {
    expect(await failures(DISCHARGE_SIGNATURE_SCHEMA, values)).toEqual(expected);
  });

  it("sends the SpO2 as a number and the surgery's id", () => {
    expect(
      dischargeInput(
        30,
        { arterialPressure: "120/80", spo2Percent: "98", observation: "Sem queixas" },
        { dischargeCompanion: "Maria", signature: "data:image/png;base64,AAAA" },
      ),
    ).toEqual({
      dischargeCompanion: "Maria",
      signature: "data:image/png;base64,AAAA",
      arterialPressure: "120/80",
      spo2Percent: 98,
      observation: "Sem queixas",
      id: 30,
    });
  });
});
