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

/**
 * The material-type code of a material or view (read through its `materialType`, even when that is
 * null), of a material-type record (its `code`), or a plain code.
 */
export function materialTypeCode(value: MaterialLike | string | null | undefined): string | undefined {
  if (!value) return undefined;
  if (typeof value !== "object") return String(value);
  if ("materialType" in value) return value.materialType?.code ?? undefined;
  return value.code ?? undefined;
}

export function isMaterialType(value: MaterialLike | string | null | undefined, code: string): boolean {
  return Boolean(code) && materialTypeCode(value) === code;
}

const isType = (code: string) => (value: MaterialLike | string | null | undefined) => isMaterialType(value, code);

export const isKit = isType("KIT");
export const isManualLabel = isType("MANUAL_LABEL");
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
