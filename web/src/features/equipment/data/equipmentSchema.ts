import { number, string } from "yup";
import { optionSchema, schemaWithLabels } from "../../../ui/form/schemaHelpers";
import type { Option } from "../../../ui/form/options";
import type { EquipmentBatch } from "../../../api/fragments/equipment";

/** The largest batch number the back-end keeps (a 32-bit integer). */
export const MAX_BATCH_NUMBER = 2147483647;

export const EQUIPMENT_SCHEMA = schemaWithLabels({
  name: string().required(),
  sterilizationType: optionSchema.default(undefined).required(),
  license: string().required(),
  lastBatch: number()
    .transform((value, original) => (original === "" || original === null ? undefined : value))
    .required()
    .min(1)
    .max(MAX_BATCH_NUMBER),
  photo: string().optional(),
});

export interface EquipmentFormValues {
  name?: string;
  sterilizationType?: Option | null;
  license?: string;
  lastBatch?: number | string;
  photo?: string;
  /** On the edit screen only: an equipment with batches keeps its registered last batch. */
  equipmentBatches?: EquipmentBatch[] | null;
  [member: string]: unknown;
}

/** Whether the last-batch field is locked: the equipment already has batches. */
export function isLastBatchLocked(values: Pick<EquipmentFormValues, "equipmentBatches">): boolean {
  return Array.isArray(values.equipmentBatches) && values.equipmentBatches.length > 0;
}
