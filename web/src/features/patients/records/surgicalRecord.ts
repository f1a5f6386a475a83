import { t } from "../../../app/i18n/t";
import { isOtherOptionSelected } from "../../../ui/patients/surgeryNaming";
import type { SurgicalRecordValues } from "./patientForm";

export interface SurgeryTypeRecord {
  id: number;
  name?: string | null;
  observationField?: unknown;
}

export interface SurgeryOption {
  id: number;
  name: string;
  observationField: boolean;
}

export const SurgicalRecordConverter = {
  /** The types as options, the "Other" type last; the list given is reordered in place. */
  buildSurgeryOptionsFromApi(types: SurgeryTypeRecord[]): SurgeryOption[] {
    types.sort((a, b) => Number(isOtherOptionSelected(a.name)) - Number(isOtherOptionSelected(b.name)));
    return types.map(({ id, name, observationField }) => ({ id, name: name ?? "", observationField: observationField === true }));
  },

  isSurgicalRecordIncompleteForSubmit(record: Partial<SurgicalRecordValues> | undefined, options: SurgeryOption[]): boolean {
    const option = record?.surgeryTypeId ? options.find((candidate) => candidate.id === record.surgeryTypeId) : undefined;
    if (!option) return true;
    return option.observationField && !(record?.surgeryTypeObservation ?? "").trim();
  },

  toApiFormatWithoutPatientId(record: Partial<SurgicalRecordValues>): { surgeryTypeId: number; surgeryTypeObservation?: string } {
    if (!record.surgeryTypeId) throw new Error(t("surgery:surgeryTypeRequired"));
    const observation = (record.surgeryTypeObservation ?? "").trim();
    return { surgeryTypeId: record.surgeryTypeId, ...(observation ? { surgeryTypeObservation: observation } : {}) };
  },
};
