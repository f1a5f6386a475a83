import { boolean, mixed, number, string } from "yup";
import { EyeSideEnum } from "../../../api/enums";
import type { Patient } from "../../../api/fragments/patients";
import type { PatientInput } from "../../../api/patients/types";
import { FormAction } from "../../../ui/drafts/FormAction";
import { schemaWithLabels } from "../../../ui/form/schemaHelpers";
import { calendarDateOf, parseBirthDate } from "../../../ui/helpers/dates";
import { formatCpf, isValidCpf, onlyDigits } from "../../../ui/patients/cpf";

export interface SurgicalRecordValues {
  surgeryTypeId: number | null;
  requiresSurgeryTypeObservation: boolean;
  surgeryTypeObservation: string;
}

export interface PatientFormValues {
  cpf: string;
  name: string;
  /** "yyyy-MM-dd", a calendar date, or an empty text. */
  birthDate: string;
  hasPlan: boolean;
  plan: string;
  eye?: EyeSideEnum;
  observation: string;
  surgicalRecord: SurgicalRecordValues;
}

/** 0 names no surgery type: no option has that id. */
export const SURGICAL_RECORD_DEFAULTS: SurgicalRecordValues = { surgeryTypeId: 0, requiresSurgeryTypeObservation: false, surgeryTypeObservation: "" };

export const PATIENT_FORM_DEFAULTS: PatientFormValues = {
  cpf: "",
  name: "",
  birthDate: "",
  hasPlan: false,
  plan: "",
  eye: undefined,
  observation: "",
  surgicalRecord: SURGICAL_RECORD_DEFAULTS,
};

/** The fields that gate the information step of the registration, in display order. */
export const PATIENT_FIELDS = ["cpf", "name", "birthDate", "hasPlan", "plan", "eye", "observation"] as const;

export const OBSERVATION_MAX = 200;
const CPF_MESSAGE = "CPF must have exactly 11 digits";
const INVALID_DATE = "Invalid date";

export const PatientConverter = {
  /** A patient record as form values; the birth date keeps its calendar date whatever the kiosk's time zone. */
  toFormFormat(patient?: Patient | null): PatientFormValues {
    if (!patient) return { ...PATIENT_FORM_DEFAULTS };
    return {
      ...PATIENT_FORM_DEFAULTS,
      cpf: patient.cpf ? formatCpf(patient.cpf) : "",
      name: patient.name ?? "",
      birthDate: calendarDateOf(patient.birthDate),
      hasPlan: patient.hasPlan ?? false,
      plan: patient.plan ?? "",
      observation: patient.observation ?? "",
    };
  },

  toApiFormat(values: PatientFormValues): PatientInput {
    const observation = (values.observation ?? "").trim();
    return {
      cpf: onlyDigits(values.cpf),
      name: values.name,
      birthDate: values.birthDate,
      hasPlan: values.hasPlan,
      plan: values.hasPlan ? values.plan : null,
      ...(observation ? { observation } : {}),
    };
  },
};

export const SURGICAL_RECORD_SCHEMA = schemaWithLabels({
  surgeryTypeId: number().nullable().optional(),
  surgeryTypeObservation: string().optional(),
  requiresSurgeryTypeObservation: boolean().default(false),
});

function isValidBirthDate(value: string | undefined): boolean {
  if (!value) return true;
  return /^\d{4}-\d{2}-\d{2}$/.test(value) && parseBirthDate(value) !== undefined;
}

export function patientSchema(action: FormAction = FormAction.CREATE) {
  const creation = action === FormAction.CREATE;
  return schemaWithLabels({
    cpf: string()
      .required()
      .test("is-valid-cpf", CPF_MESSAGE, (value) => isValidCpf(value)),
    name: string().required(),
    birthDate: string().required().test("complete-valid-date", INVALID_DATE, isValidBirthDate),
    hasPlan: boolean().required().default(false),
    plan: string().when("hasPlan", { is: true, then: (schema) => schema.required(), otherwise: (schema) => schema.optional() }),
    observation: string().max(OBSERVATION_MAX),
    ...(creation
      ? {
          eye: mixed<EyeSideEnum>().required().oneOf(Object.values(EyeSideEnum)),
          surgicalRecord: SURGICAL_RECORD_SCHEMA,
        }
      : {}),
  });
}
