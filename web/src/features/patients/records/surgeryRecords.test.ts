import i18next from "i18next";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import type { Patient, Surgery, Triage } from "../../../api/fragments/patients";
import { CATALOGUES } from "../../../app/i18n/allCatalogues";
import { setupTranslations } from "../../../app/i18n/setup";
import { MedicalRecordConverter, medicalRecordDefaults } from "../../../ui/patients/medicalRecordForm";
import { buildCurrentStatusInfo } from "../../../ui/patients/patientStatus";
import { PatientSummaryBuilder } from "../../../ui/patients/patientSummary";
import { getSurgeryTypeName, getSurgeryTypeObservation, isOtherOptionSelected } from "../../../ui/patients/surgeryNaming";
import { isSpo2InRange, MEDICAL_RECORD_SCHEMA } from "./medicalRecordSchema";
import { SurgeryConverter, type SurgeryFormValues } from "./surgeryConverter";
import { SurgicalRecordConverter } from "./surgicalRecord";

beforeAll(() => {
  setupTranslations(CATALOGUES, "pt");
});
afterEach(() => void i18next.changeLanguage("pt"));

const surgery = (extra: Partial<Surgery> = {}): Surgery => ({ id: 30, eye: "LEFT_SIDE", surgeryType: { id: 2, name: "Catarata" }, ...extra });
const other = (observation: string | null) => surgery({ surgeryType: { id: 9, name: "Outros" }, surgeryTypeObservation: observation });

describe("surgery type names", () => {
  it.each<[string, Surgery | null, string]>([
    ["an ordinary type", surgery({ surgeryTypeObservation: "+21.0 D" }), "Catarata"],
    ["the Other type with its text", other("CATARATA congênita"), "Outros - Catarata congênita"],
    ["the Other type without text", other(null), "Outros"],
    ["no surgery type", surgery({ surgeryType: null }), ""],
    ["no surgery", null, ""],
  ])("%s", (_case, given, name) => {
    expect(getSurgeryTypeName(given)).toBe(name);
  });

  it.each<[string, Surgery | string, object]>([
    [
      "an ordinary surgery with a lens",
      surgery({ surgeryTypeObservation: "+21.0 D" }),
      { label: "Lente intra ocular", placeholder: "Insira informações da lente", value: "+21.0 D" },
    ],
    ["an ordinary surgery without one", surgery(), { label: "Lente intra ocular", value: null }],
    ["a bare ordinary name", "Catarata", { label: "Lente intra ocular", value: null }],
    ["the Other surgery", other("pterígio"), { placeholder: "Outros", value: null }],
  ])("observation of %s", (_case, given, expected) => {
    expect(getSurgeryTypeObservation(given)).toMatchObject(expected);
  });

  it("knows the Other type by the current language's text", async () => {
    expect([isOtherOptionSelected("Outros"), isOtherOptionSelected("Other")]).toEqual([true, false]);
    await i18next.changeLanguage("en");
    expect([isOtherOptionSelected("Outros"), isOtherOptionSelected("Other")]).toEqual([false, true]);
  });
});

describe("surgical record", () => {
  // Built when a test runs: the "Other" text needs the catalogues.
  const optionsOf = () =>
    SurgicalRecordConverter.buildSurgeryOptionsFromApi([
      { id: 9, name: "Outros", observationField: true },
      { id: 2, name: "Catarata", observationField: true },
      { id: 3, name: "Pterígio", observationField: null },
    ]);

  it("puts the Other type last and reads the observation flag strictly", () => {
    expect(optionsOf()).toEqual([
      { id: 2, name: "Catarata", observationField: true },
      { id: 3, name: "Pterígio", observationField: false },
      { id: 9, name: "Outros", observationField: true },
    ]);
  });

  it.each([
    ["no type", { surgeryTypeId: 0, surgeryTypeObservation: "" }, true],
    ["an unknown type", { surgeryTypeId: 44, surgeryTypeObservation: "" }, true],
    ["a type without observation field", { surgeryTypeId: 3, surgeryTypeObservation: "" }, false],
    ["an observation of blanks", { surgeryTypeId: 2, surgeryTypeObservation: "   " }, true],
    ["an observation typed", { surgeryTypeId: 2, surgeryTypeObservation: "+21.0 D" }, false],
  ])("incomplete with %s: %s", (_case, record, incomplete) => {
    expect(SurgicalRecordConverter.isSurgicalRecordIncompleteForSubmit(record, optionsOf())).toBe(incomplete);
  });

  it("sends the type and the trimmed observation, and refuses no type", () => {
    expect(SurgicalRecordConverter.toApiFormatWithoutPatientId({ surgeryTypeId: 2, surgeryTypeObservation: " +21.0 D " })).toEqual({
      surgeryTypeId: 2,
      surgeryTypeObservation: "+21.0 D",
    });
    expect(SurgicalRecordConverter.toApiFormatWithoutPatientId({ surgeryTypeId: 3, surgeryTypeObservation: " " })).toEqual({ surgeryTypeId: 3 });
    expect(() => SurgicalRecordConverter.toApiFormatWithoutPatientId({ surgeryTypeId: 0 })).toThrow("É necessário selecionar pelo menos um tipo de cirurgia.");
  });
});

describe("status tag", () => {
  const now = new Date("2026-12-15T12:00:00Z");
  const awaiting: Pick<Patient, "currentStatus"> = { currentStatus: { code: "AWAITING_SURGERY", name: "Aguardando cirurgia", color: "orange" } };
  it.each<[string, Pick<Patient, "currentStatus">, Pick<Surgery, "createdAt"> | undefined, string, string, string | undefined]>([
    ["no status", { currentStatus: null }, undefined, "Novo", "green", undefined],
    ["awaiting 26 hours", awaiting, { createdAt: "2026-12-14T10:00:00Z" }, "Aguardando cirurgia: 1d 2h", "orange", "Clock"],
    ["awaiting 40 seconds", awaiting, { createdAt: "2026-12-15T11:59:20Z" }, "Aguardando cirurgia: ", "orange", "Clock"],
    ["awaiting without a surgery", awaiting, undefined, "Aguardando cirurgia", "orange", "Clock"],
    ["discharged", { currentStatus: { code: "DISCHARGE_RELEASED", name: "Alta", color: "green" } }, undefined, "Alta", "green", "CircleCheck"],
    ["cancelled", { currentStatus: { code: "SURGERY_CANCELLED", name: "Cancelada", color: "red" } }, undefined, "Cancelada", "red", "Ban"],
    ["in triage", { currentStatus: { code: "IN_TRIAGE", name: "Em triagem", color: "blue" } }, undefined, "Em triagem", "blue", "Hourglass"],
    ["new", { currentStatus: { code: "NEW", name: "Novo", color: "teal" } }, undefined, "Novo", "teal", undefined],
  ])("%s", (_case, patient, given, label, color, icon) => {
    const info = buildCurrentStatusInfo(patient, given, now);
    expect([info.statusLabel, info.statusColor, info.statusIcon?.displayName]).toEqual([label, color, icon]);
  });
});

describe("medical record", () => {
  it("turns the stroke answers into one object and keeps the observations", () => {
    const observations = [{ id: 1, text: "ok", photo: null }];
    const values = MedicalRecordConverter.toFormFormat(
      { id: 4, hasDiabetes: true, hadStroke: true, strokeOver6MonthsAgo: null, spo2Percent: "97" },
      observations,
    );
    expect(values).toMatchObject({ id: 4, hasDiabetes: true, stroke: { has: true, overSixMonths: false }, spo2Percent: "97", observations, isFasting: false });
    expect(values).not.toHaveProperty("hadStroke");
    expect(MedicalRecordConverter.toFormFormat(null, observations)).toEqual(medicalRecordDefaults(observations));
  });

  it.each([
    ["0", true],
    ["100", true],
    ["98", true],
    ["101", false],
    ["abc", false],
    ["", false],
  ])("spo2 %j in range: %s", (value, inRange) => {
    expect(isSpo2InRange(value)).toBe(inRange);
  });

  it.each([
    ["a complete record", {}, []],
    ["no pressure", { arterialPressure: "" }, ["arterialPressure"]],
    ["insulin without HGT", { usesInsulin: true }, ["hgt"]],
    ["HGT may be null without insulin", { hgt: null }, []],
  ])("schema: %s", async (_case, extra, failing) => {
    const values = { ...medicalRecordDefaults(), arterialPressure: "120/80", spo2Percent: "97", ...extra };
    const paths = await MEDICAL_RECORD_SCHEMA.validate(values, { abortEarly: false }).then(
      () => [],
      (failure: { inner: { path: string }[] }) => failure.inner.map(({ path }) => path),
    );
    expect(paths).toEqual(failing);
  });
});

describe("summary and surgery input", () => {
  const triage: Triage = {
    id: 12,
    status: "FINISHED",
    observations: [{ id: 1, observation: null, photo: "p.png", triageId: 12 }],
    medicalRecord: { id: 3, hadStroke: true },
  };
  const patient: Patient = { id: 5, name: "Ana", barcode: "PAT-5", hasPlan: true, plan: "Amil", birthDate: "1980-05-10", currentStatus: null };

  it("builds a summary only with a patient, a surgery and a triage", () => {
    expect(PatientSummaryBuilder.buildBaseSummary({ patient, surgery: surgery({ triage: null }) })).toBeUndefined();
    const summary = PatientSummaryBuilder.buildBaseSummary({ patient, surgery: surgery({ triage }) });
    expect(summary).toMatchObject({
      patientId: 5,
      patientBarcode: "PAT-5",
      healthPlan: "Amil",
      triageId: 12,
      surgeryId: 30,
      triageStatus: "DONE",
      eyeSide: "Olho esquerdo",
      statusLabel: "Novo",
      medicalRecord: { stroke: { has: true, overSixMonths: false }, observations: [{ id: 1, text: "", photo: "p.png", triageId: 12 }] },
    });
    expect(SurgeryConverter.toSummaryFormat({ ...surgery({ triage, createdAt: "2026-01-01T10:00:00Z" }), patient })).toMatchObject({
      id: 30,
      createdAt: "2026-01-01T10:00:00Z",
    });
  });

  it("sends the team, the first surgeon, the material ids, the record and only the new observations", () => {
    const values: SurgeryFormValues = {
      ...medicalRecordDefaults([
        { id: 1, text: "antiga", photo: null },
        { id: 2, text: " nova ", photo: null, isNew: true },
        { id: 3, text: "", photo: "data:x", isNew: true },
      ]),
      id: 30,
      arterialPressure: "120/80",
      spo2Percent: "97",
      stroke: { has: true, overSixMonths: true },
      surgeonId: [4, 8],
      instrumentalistUsers: [1],
      circulatingUsers: [],
      cmeUsers: [2],
      assessmentUsers: [],
      triageUsers: [3],
      materials: [{ id: 70 }, { id: 71 }],
    };
    const input = SurgeryConverter.toApiFormat(values);
    expect(input).toMatchObject({
      id: 30,
      surgeonId: 4,
      instrumentalistUsers: [1],
      cmeUsers: [2],
      triageUsers: [3],
      materialIds: [70, 71],
      observations: [{ observation: "nova" }, { photo: "data:x" }],
    });
    expect(input.medicalRecord).toMatchObject({ hadStroke: true, strokeOver6MonthsAgo: true, arterialPressure: "120/80", spo2Percent: "97" });
    expect(Object.keys(input.medicalRecord)).not.toEqual(expect.arrayContaining(["stroke"]));
    expect(input.medicalRecord).not.toHaveProperty("observations");
  });
});
