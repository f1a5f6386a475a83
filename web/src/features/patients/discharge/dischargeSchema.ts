import { object, string } from "yup";
import { t } from "../../../app/i18n/t";
import { spo2Rule } from "../records/medicalRecordSchema";

const REQUIRED = () => t("validation:required");

export interface DischargeFormValues {
  arterialPressure: string;
  spo2Percent?: string;
  observation?: string | null;
}

export interface DischargeSignatureValues {
  dischargeCompanion: string;
  signature: string;
}

export const DISCHARGE_FORM_ID = "form.discharge";
export const DISCHARGE_SIGNATURE_FORM_ID = "form.discharge.signature";

export const DISCHARGE_SCHEMA = object({
  arterialPressure: string().required(REQUIRED),
  spo2Percent: spo2Rule(),
  observation: string().nullable(),
});

export const DISCHARGE_SIGNATURE_SCHEMA = object({
  dischargeCompanion: string().required(REQUIRED),
  signature: string().required(REQUIRED),
});

export const DISCHARGE_DEFAULTS: DischargeFormValues = { arterialPressure: "", spo2Percent: undefined, observation: "" };
export const DISCHARGE_SIGNATURE_DEFAULTS: DischargeSignatureValues = { dischargeCompanion: "", signature: "" };

/** `DischargeSurgeryInput`: the companion's term and the vital signs at discharge, SpO2 as a number. */
export function dischargeInput(surgeryId: number, form: DischargeFormValues, term: DischargeSignatureValues) {
  return {
    dischargeCompanion: term.dischargeCompanion,
    signature: term.signature,
    arterialPressure: form.arterialPressure,
    spo2Percent: Number(form.spo2Percent),
    observation: form.observation ?? "",
    id: surgeryId,
  };
}
