import { beforeAll, describe, expect, it } from "vitest";
import type { Patient } from "../../../api/fragments/patients";
import { CATALOGUES } from "../../../app/i18n/allCatalogues";
import { setupTranslations } from "../../../app/i18n/setup";
import { FormAction } from "../../../ui/drafts/FormAction";
import { formatCpf, isValidCpf, onlyDigits } from "../../../ui/patients/cpf";
import { PATIENT_FORM_DEFAULTS, PatientConverter, patientSchema, type PatientFormValues } from "./patientForm";

beforeAll(() => {
  setupTranslations(CATALOGUES, "pt");
});

describe("CPF rules", () => {
  it.each([
    ["123", "123"],
    ["1234", "123.4"],
    ["1234567", "123.456.7"],
    ["123456789", "123.456.789"],
    ["1234567890", "123.456.789-0"],
    ["12345678901", "123.456.789-01"],
    ["123456789012", "123.456.789-01"],
    ["123.456.789-01", "123.456.789-01"],
    ["", ""],
  ])("formatCpf(%j) shows %j", (typed, shown) => {
    expect(formatCpf(typed)).toBe(shown);
  });

  // Any 11 digits are a CPF: no check digits are computed, so "123.456.789-01" (check digits 0 and 9 by the
  // federal rule) passes exactly like a number with correct check digits.
  it.each([
    ["111.111.111-11", true],
    ["529.982.247-25", true],
    ["123.456.789-01", true],
    ["12a345678901", true],
    ["12a34567890", false],
    ["123.456.789-0", false],
    ["", false],
  ])("isValidCpf(%j) is %s", (text, valid) => {
    expect(isValidCpf(text)).toBe(valid);
  });

  it("keeps only digits", () => {
    expect(onlyDigits(" 123.456-7a ")).toBe("1234567");
  });
});

const record = (extra: Partial<Patient> = {}): Patient => ({
  id: 5,
  cpf: "12345678901",
  name: "José Conceição",
  birthDate: "1950-03-01T00:00:00.000Z",
  hasPlan: true,
  plan: "Unimed",
  observation: "Alérgico",
  ...extra,
});

describe("PatientConverter", () => {
  it.each<[string, Patient | undefined, Partial<PatientFormValues>]>([
    ["without a record gives the defaults", undefined, PATIENT_FORM_DEFAULTS],
    [
      "a record's own data, formatted",
      record(),
      { cpf: "123.456.789-01", name: "José Conceição", birthDate: "1950-03-01", hasPlan: true, plan: "Unimed", observation: "Alérgico" },
    ],
    ["null plan and observation as empty texts", record({ plan: null, observation: null, hasPlan: false }), { plan: "", observation: "", hasPlan: false }],
    ["a date-only birth date as it is", record({ birthDate: "2001-12-31" }), { birthDate: "2001-12-31" }],
    ["no CPF as an empty text", record({ cpf: null }), { cpf: "" }],
  ])("toFormFormat: %s", (_case, patient, expected) => {
    const values = PatientConverter.toFormFormat(patient);
    expect(values).toMatchObject(expected);
    expect(values.eye).toBeUndefined();
    expect(values.surgicalRecord).toEqual(PATIENT_FORM_DEFAULTS.surgicalRecord);
  });

  const form = (extra: Partial<PatientFormValues> = {}): PatientFormValues => ({
    ...PATIENT_FORM_DEFAULTS,
    cpf: "123.456.789-01",
    name: " Ana ",
    birthDate: "1980-05-10",
    ...extra,
  });

  it.each<[string, PatientFormValues, object]>([
    ["digits, name untrimmed, no plan", form({ plan: "X" }), { cpf: "12345678901", name: " Ana ", birthDate: "1980-05-10", hasPlan: false, plan: null }],
    [
      "the plan with hasPlan",
      form({ hasPlan: true, plan: "Amil" }),
      { cpf: "12345678901", name: " Ana ", birthDate: "1980-05-10", hasPlan: true, plan: "Amil" },
    ],
    ["a blank observation left out", form({ observation: "  " }), { cpf: "12345678901", name: " Ana ", birthDate: "1980-05-10", hasPlan: false, plan: null }],
    [
      "the observation trimmed",
      form({ observation: " olho seco " }),
      { cpf: "12345678901", name: " Ana ", birthDate: "1980-05-10", hasPlan: false, plan: null, observation: "olho seco" },
    ],
  ])("toApiFormat: %s", (_case, values, expected) => {
    expect(PatientConverter.toApiFormat(values)).toEqual(expected);
  });
});

describe("patient schema", () => {
  const valid: PatientFormValues = {
    ...PATIENT_FORM_DEFAULTS,
    cpf: "123.456.789-01",
    name: "Ana",
    birthDate: "1980-05-10",
    eye: "LEFT_SIDE",
  };
  const errorsOf = async (values: object, action: FormAction = FormAction.CREATE) => {
    try {
      await patientSchema(action).validate(values, { abortEarly: false });
      return [];
    } catch (failure) {
      // The library's own messages follow the page's language; the fixed ones are compared as they are.
      return (failure as { inner: { path: string; type: string; message: string }[] }).inner.map(({ path, type, message }) =>
        ["is-valid-cpf", "complete-valid-date"].includes(type) ? `${path}: ${message}` : `${path}: ${type}`,
      );
    }
  };

  it.each<[string, object, string[]]>([
    ["a complete registration", valid, []],
    ["a CPF of 10 digits", { ...valid, cpf: "123.456.789-0" }, ["cpf: CPF must have exactly 11 digits"]],
    ["a birth date in the future", { ...valid, birthDate: "2100-01-01" }, ["birthDate: Invalid date"]],
    ["a birth date before 1900", { ...valid, birthDate: "1899-12-31" }, ["birthDate: Invalid date"]],
    ["a birth date not yyyy-MM-dd", { ...valid, birthDate: "10/05/1980" }, ["birthDate: Invalid date"]],
    ["a plan required while hasPlan", { ...valid, hasPlan: true, plan: "" }, ["plan: required"]],
    ["an observation of 201 characters", { ...valid, observation: "a".repeat(201) }, ["observation: max"]],
    ["an eye side outside the three", { ...valid, eye: "UP" }, ["eye: oneOf"]],
  ])("creation: %s", async (_case, values, expected) => {
    expect(await errorsOf(values)).toEqual(expected);
  });

  it("an empty birth date fails only as required", async () => {
    expect(await errorsOf({ ...valid, birthDate: "" })).toEqual(["birthDate: required"]);
  });

  it("edition asks no eye side and no surgical record", async () => {
    expect(await errorsOf({ ...valid, eye: undefined }, FormAction.EDIT)).toEqual([]);
    expect(Object.keys(patientSchema(FormAction.EDIT).fields)).not.toContain("surgicalRecord");
    expect(await errorsOf({ ...valid, eye: undefined })).toEqual(["eye: optionality"]);
  });
});
