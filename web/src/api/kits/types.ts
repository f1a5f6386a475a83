import type { Int } from "../scalars";

/** A kit item inside a kit input; the type member that does not apply is left out. */
export type KitItemInput = {
  id?: Int;
  barcode?: string;
  name?: string;
  shortName?: string;
  photo?: string | null;
  isPackage?: boolean;
  itemTypeId?: Int;
  packageTypeId?: Int;
};

export type CreateKitInput = {
  barcode?: string;
  name?: string;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  /** 0 when left empty. */
  score?: number;
  sterilizationTypeId?: Int;
  arsenalTypeId?: Int;
  /** Identifiers of the chosen specialties. */
  medicalSpecialties?: Int[];
  kitItems?: KitItemInput[];
};

export type UpdateKitInput = CreateKitInput & {
  id: Int;
};

/** A kit's new code read from a new label. */
export type UpdateKitBarcodeVariables = {
  id: Int;
  barcode: string;
};
