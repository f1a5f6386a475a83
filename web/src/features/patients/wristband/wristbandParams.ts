import type { Patient, Surgery } from "../../../api/fragments/patients";
import type { WristBandParams } from "../../../ui/devices/printing/printer";
import { formatDateOnly } from "../../../ui/helpers/dates";
import { eyeSideText, getSurgeryTypeName, getSurgeryTypeObservation } from "../../../ui/patients/surgeryNaming";

/** The wristband's values from a patient and one of its surgeries, in the current language. */
export function buildWristBandParams(patient: Patient, surgery: Surgery): WristBandParams {
  const observation = getSurgeryTypeObservation(surgery);
  return {
    name: patient.name ?? "",
    eye: eyeSideText(surgery.eye),
    surgeryTypeName: getSurgeryTypeName(surgery),
    surgeryTypeObsLabel: observation.label,
    surgeryTypeObsValue: observation.value,
    birth: formatDateOnly(patient.birthDate),
    observation: patient.observation ?? "",
    qrCode: patient.barcode ?? null,
  };
}
