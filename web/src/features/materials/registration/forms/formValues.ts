import type { Option } from "../../../../ui/form/options";

/** What an option field holds: a chosen option, or nothing yet. */
export type OptionValue = Option | null | undefined;

export interface ItemFormValues {
  id?: number;
  barcode?: string | null;
  name?: string;
  description?: string;
  supplier?: string;
  doctor?: string;
  score?: number | string;
  photo?: string;
  originalPhoto?: string | null;
  sterilizationType?: OptionValue;
  itemType?: OptionValue;
  arsenalType?: OptionValue;
  [other: string]: unknown;
}

export interface KitItemFormValues {
  id?: number | null;
  barcode?: string | null;
  name?: string;
  shortName?: string | null;
  photo?: string;
  originalPhoto?: string | null;
  isPackage?: boolean;
  isFinished?: boolean;
  itemType?: OptionValue;
  packageType?: OptionValue;
  [other: string]: unknown;
}

export interface KitFormValues {
  id?: number;
  barcode?: string;
  name?: string;
  description?: string;
  supplier?: string;
  doctor?: string;
  score?: number | string;
  photo?: string;
  originalPhoto?: string | null;
  arsenalType?: OptionValue;
  sterilizationType?: OptionValue;
  medicalSpecialties?: Option[];
  kitItems?: KitItemFormValues[];
  [other: string]: unknown;
}

export interface ExternalMaterialFormValues {
  name?: string;
  externalMaterialType?: OptionValue;
  materialTypeDetail?: string;
  sterilizationType?: OptionValue;
  description?: string;
  photos?: (string | undefined)[] | string;
  [other: string]: unknown;
}
