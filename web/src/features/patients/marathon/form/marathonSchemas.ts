import { array, boolean, number, string } from "yup";
import { optionSchema, schemaWithLabels } from "../../../../ui/form/schemaHelpers";

export const MARATHON_MATERIAL_SCHEMA = schemaWithLabels({
  id: number().required(),
  isProcessed: boolean(),
  nonProcessedReason: string().when("isProcessed", {
    is: true,
    then: (schema) => schema.optional().nullable(),
    otherwise: (schema) => schema.required(),
  }),
});

export const MARATHON_START_SCHEMA = schemaWithLabels({
  location: optionSchema.required(),
  materials: array().of(MARATHON_MATERIAL_SCHEMA),
});

export const MARATHON_FINISH_SCHEMA = schemaWithLabels({
  dispatchDate: string().required(),
  location: optionSchema.required(),
  materials: array().of(MARATHON_MATERIAL_SCHEMA),
});

export const LOST_MATERIAL_MIN_LENGTH = 12;

export const LOST_MATERIAL_SCHEMA = schemaWithLabels({
  description: string().required().min(LOST_MATERIAL_MIN_LENGTH),
});
