import { useGqlMutation, type GqlMutationOptions } from "../client";
import type { IdNameRecord, IdVariables, InputVariables } from "../scalars";
import { INSPECT_KIT, INSPECT_MATERIAL, INSPECTION_MATERIAL_PRINT_TAG } from "./documents";
import type { InspectMaterialInput } from "./types";

type InspectionOptions = GqlMutationOptions<IdNameRecord, InputVariables<InspectMaterialInput>>;

export const useInspectMaterial = (options?: InspectionOptions) =>
  useGqlMutation<IdNameRecord, InputVariables<InspectMaterialInput>>(INSPECT_MATERIAL, options);

export const useInspectKit = (options?: InspectionOptions) => useGqlMutation<IdNameRecord, InputVariables<InspectMaterialInput>>(INSPECT_KIT, options);

/** Records that a material's label was printed; `id` is the material's `materialId`. */
export const useInspectionMaterialPrintTag = (options?: GqlMutationOptions<IdNameRecord, IdVariables>) =>
  useGqlMutation<IdNameRecord, IdVariables>(INSPECTION_MATERIAL_PRINT_TAG, options);
