import { array, boolean, mixed, number, string } from "yup";
import { optionSchema, schemaWithLabels } from "../../../../ui/form/schemaHelpers";

/** A digits-only score: left empty it counts as 0. */
const scoreSchema = () => number().transform((value: number, original: unknown) => (original === "" ? 0 : value));

/** Anything, nothing included: the type select that does not apply to the item. */
const unusedOption = () => mixed().nullable();

export const ITEM_SCHEMA = schemaWithLabels({
  barcode: string().nullable(),
  name: string().required(),
  description: string(),
  supplier: string().required(),
  doctor: string().required(),
  score: scoreSchema(),
  photo: string(),
  sterilizationType: optionSchema,
  itemType: optionSchema,
  arsenalType: optionSchema,
});

export const KIT_ITEM_SCHEMA = schemaWithLabels({
  id: number().nullable(),
  barcode: string().nullable(),
  name: string().required(),
  shortName: string().nullable(),
  photo: string(),
  isPackage: boolean().default(false),
  isFinished: boolean().default(false),
  itemType: mixed().when("isPackage", { is: true, then: unusedOption, otherwise: () => optionSchema.required() }),
  packageType: mixed().when("isPackage", { is: true, then: () => optionSchema.required(), otherwise: unusedOption }),
});

export const KIT_SCHEMA = schemaWithLabels({
  barcode: string().required(),
  name: string().required(),
  description: string(),
  supplier: string().required(),
  doctor: string().required(),
  score: scoreSchema(),
  photo: string(),
  arsenalType: optionSchema,
  sterilizationType: optionSchema,
  medicalSpecialties: array(optionSchema).min(1).required(),
  kitItems: array(KIT_ITEM_SCHEMA),
});

export const EXTERNAL_MATERIAL_SCHEMA = schemaWithLabels({
  name: string().required(),
  externalMaterialType: optionSchema.required(),
  materialTypeDetail: string().required(),
  sterilizationType: optionSchema.required(),
  description: string(),
  photos: array(string()),
});
