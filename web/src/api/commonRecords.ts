/** Sub-records that many documents select, in their widest form (members a document does not select are absent). */
import type { CodeMaterialTypeEnum, LocationCodeEnum, StatusVariantEnum } from "./enums";
import type { Int } from "./scalars";

/** An element of a choice list: `id`, `name` and, for some lists, `code`, `color` or `needsInputDescription`. */
export interface ChoiceListElement {
  id: Int;
  name: string;
  code?: string | null;
  color?: string | null;
  needsInputDescription?: boolean | null;
}

/** `status` { id, name, code, variant } of a material; kit items select only name and variant. */
export interface MaterialStatus {
  id?: Int;
  name?: string | null;
  code?: string | null;
  variant?: StatusVariantEnum | null;
}

/** `location` { id, name, code }; some documents select fewer members. */
export interface MaterialLocation {
  id?: Int;
  name?: string | null;
  code?: LocationCodeEnum | null;
}

/** `materialType` { id, name, code } or { code, name }. */
export interface MaterialTypeRecord {
  id?: Int;
  name?: string | null;
  code?: CodeMaterialTypeEnum | null;
}

/** A person: { id, name }, { id, name, photo } or { name }. */
export interface PersonRecord {
  id?: Int;
  name?: string | null;
  photo?: string | null;
}
