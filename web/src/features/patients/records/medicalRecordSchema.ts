import { array, boolean, number, object, string } from "yup";
import { t } from "../../../app/i18n/t";
import { MEDICAL_RECORD_FLAGS } from "../../../ui/patients/medicalRecordForm";

const TEXT_MAX = 200;
// Messages read when shown, in the language of the moment.
const REQUIRED = () => t("validation:required");
const VITAL_MAX = 20;

/** The text read as a number lies from 0 to 100 inclusive. */
export function isSpo2InRange(value: string | number | null | undefined): boolean {
  if (value === null || value === undefined || String(value).trim() === "") return false;
  const number = Number(value);
  return Number.isFinite(number) && number >= 0 && number <= 100;
}

export const spo2Rule = () =>
  string()
    .required(REQUIRED)
    .test(
      "spo2Range",
      () => t("validation:spo2Range"),
      (value) => isSpo2InRange(value),
    );

export const MEDICAL_RECORD_SCHEMA = object({
  ...Object.fromEntries(MEDICAL_RECORD_FLAGS.map((flag) => [flag, boolean().default(false)])),
  stroke: object({ has: boolean().default(false), overSixMonths: boolean().default(false) }),
  arterialPressure: string().required(REQUIRED).max(VITAL_MAX),
  spo2Percent: spo2Rule(),
  hgt: string()
    .nullable()
    .when("usesInsulin", {
      is: true,
      then: (schema) => schema.required(REQUIRED).max(VITAL_MAX),
      otherwise: (schema) => schema.optional().nullable(),
    }),
  observations: array(object({ id: number().required(), text: string().max(TEXT_MAX).nullable(), photo: string().nullable() })).default([]),
  currentObservationText: string().max(TEXT_MAX).default(""),
  currentObservationPhoto: string().nullable().default(null),
});

const userIds = () => array(number().required()).default([]);

export const SURGERY_TEAM_SCHEMA = object({
  surgeonId: userIds(),
  instrumentalistUsers: userIds(),
  circulatingUsers: userIds(),
  cmeUsers: userIds(),
  assessmentUsers: userIds(),
  triageUsers: userIds(),
});
