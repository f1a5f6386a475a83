import type { CodeMaterialTypeEnum } from "../enums";
import type { Int, LookupVariables } from "../scalars";

/** `Material`: `allowRestrictedTypes` is false when absent (the document's default). */
export type MaterialVariables = LookupVariables & {
  allowRestrictedTypes?: boolean;
  /** The material types the caller accepts; the back-end refuses the others. */
  expectedMaterialTypes?: CodeMaterialTypeEnum[];
};

export type AvailableMaterialVariables = LookupVariables & {
  /** The surgery being edited. */
  ignoreSurgeryId?: Int;
};
