import type { ChoiceListElement } from "../commonRecords";

/** An element of `SurgeryTypes`; `observationField` asks the registration for an observation. */
export interface SurgeryType extends ChoiceListElement {
  observationField?: boolean | string | null;
  medicalSpecialty?: ChoiceListElement | null;
}
