import { array, object, string } from "yup";
import type { ManualLabel } from "../../../api/fragments/materials";
import type { ManualLabelItemInput } from "../../../api/manualLabels/types";
import { t } from "../../../app/i18n/t";
import { schemaWithLabels } from "../../../ui/form/schemaHelpers";

export const MANUAL_LABEL_FIELDS = {
  NAME: "name",
  OBSERVATION: "observation",
  ITEMS: "items",
  CREATED_LABELS: "createdLabels",
} as const;

export const MANUAL_LABEL_OBSERVATION_MAX = 30;

export interface ManualLabelFormValues {
  name: string;
  observation: string;
  items: ManualLabelItemInput[];
  createdLabels?: ManualLabel[];
}

export const EMPTY_MANUAL_LABEL_FORM: ManualLabelFormValues = { name: "", observation: "", items: [], createdLabels: undefined };

const MATERIAL_REQUIRED = "qrcode:manualLabel:materialRequired";
const MAX_LENGTH = "qrcode:manualLabel:maxLength";

export function manualLabelSchema() {
  return schemaWithLabels({
    items: array()
      .of(
        object({
          name: string().required(t(MATERIAL_REQUIRED)),
          observation: string().nullable().max(MANUAL_LABEL_OBSERVATION_MAX, t(MAX_LENGTH)),
        }),
      )
      .default([]),
    name: string().when("items", {
      is: (items: unknown[] | undefined) => !items || items.length === 0,
      then: (schema) => schema.required(t(MATERIAL_REQUIRED)),
      otherwise: (schema) => schema,
    }),
    observation: string().nullable().max(MANUAL_LABEL_OBSERVATION_MAX, t(MAX_LENGTH)),
  });
}

export type EntryRefusal = { field: "name" | "observation"; messageKey: string };

/** The entry being typed, trimmed, or why it cannot be added. */
export function typedEntry(name: string | undefined, observation: string | undefined): ManualLabelItemInput | EntryRefusal {
  const trimmedName = (name ?? "").trim();
  const trimmedObservation = (observation ?? "").trim();
  if (trimmedName === "") return { field: "name", messageKey: MATERIAL_REQUIRED };
  if (trimmedObservation.length > MANUAL_LABEL_OBSERVATION_MAX) return { field: "observation", messageKey: MAX_LENGTH };
  return trimmedObservation === "" ? { name: trimmedName } : { name: trimmedName, observation: trimmedObservation };
}

export function isRefusal(entry: ManualLabelItemInput | EntryRefusal): entry is EntryRefusal {
  return "messageKey" in entry;
}

/** What the request carries: the added entries, then the one being typed when its name is not blank. */
export function entriesToSend(items: ManualLabelItemInput[], name: string | undefined, observation: string | undefined): ManualLabelItemInput[] {
  if ((name ?? "").trim() === "") return items;
  const typed = typedEntry(name, observation);
  return isRefusal(typed) ? items : [...items, typed];
}
