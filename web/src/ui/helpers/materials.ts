import { t } from "../../app/i18n/t";
import { capitalize } from "../../app/i18n/letterCase";
import { toCamelCase } from "./text";

interface TypeRecord {
  code?: string | null;
}
export interface MaterialLike {
  code?: string | null;
  materialType?: TypeRecord | null;
}

/** The material-type code of a material (its type wins), a type record, or a code. */
export function materialTypeCode(value: MaterialLike | string | null | undefined): string | undefined {
  if (!value) return undefined;
  if (typeof value === "string") return value;
  if (value.materialType?.code) return value.materialType.code;
  return value.code ?? undefined;
}

const isType = (code: string) => (value: MaterialLike | string | null | undefined) => materialTypeCode(value) === code;

export const isKit = isType("KIT");
export const isItem = isType("ITEM");
export const isKitItem = isType("KIT_ITEM");
export const isExternalMaterial = isType("EXTERNAL_MATERIAL");
export const isRespiratoryItem = isType("RESPIRATORY_ITEM");
export const isRespiratoryKit = isType("RESPIRATORY_KIT");

export function materialEntityKey(material: MaterialLike | null | undefined): string {
  const code = material?.materialType?.code;
  return code ? String(toCamelCase(code)) : "";
}

export function materialEntityLabel(value: MaterialLike | string | null | undefined, capitalised = true): string {
  const code = materialTypeCode(value);
  const text = t(`entity:${code ? String(toCamelCase(code)) : "material"}`);
  return capitalised ? capitalize(text) : text;
}
