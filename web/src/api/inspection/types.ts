import type { Int } from "../scalars";

/** The divergence data of a kit's inspection. */
export type KitInspectionDivergenceInput = {
  inspectionDivergenceReason?: { id: Int; name?: string };
  divergenceReasonDescription?: string;
  /** The kit's items found missing. */
  missingKitItems?: { id: Int; name?: string | null }[];
  [member: string]: unknown;
};

/** `InspectMaterialInput`, of both inspection mutations. */
export type InspectMaterialInput = {
  /** The inspected material's or kit's identifier. */
  id: Int;
  success: boolean;
  generateFlow?: boolean;
  isLight?: boolean;
  divergenceReason?: string;
  kitInspectionDivergence?: KitInspectionDivergenceInput;
};
