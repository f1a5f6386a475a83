import type { Int } from "../scalars";

export type CreateExternalMaterialInput = {
  name: string;
  externalMaterialTypeId: Int;
  materialTypeDetail: string;
  sterilizationTypeId: Int;
  /** Trimmed; null when empty. */
  description: string | null;
  /** The taken photos as image data URLs; empty when none. */
  photos: string[];
};

export type CreateExternalMaterialVariables = {
  createExternalMaterialInput: CreateExternalMaterialInput;
};
