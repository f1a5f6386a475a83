import { t } from "../../../app/i18n/t";
import { materialTypeCode, type MaterialLike } from "../../../ui/helpers/materials";

export const InspectionType = {
  FULL: "FULL",
  LIGHT: "LIGHT",
  QRCODE: "QRCODE",
  BATCH: "BATCH",
} as const;
export type InspectionType = (typeof InspectionType)[keyof typeof InspectionType];

/** The material types each inspection takes, in the order the refusal lists the inspections. */
export const INSPECTION_ALLOWED_TYPES: [InspectionType, string[]][] = [
  [InspectionType.LIGHT, ["KIT", "EXTERNAL_MATERIAL"]],
  [InspectionType.FULL, ["KIT", "EXTERNAL_MATERIAL"]],
  [InspectionType.QRCODE, ["ITEM", "MANUAL_LABEL", "EXTERNAL_MATERIAL", "KIT"]],
  [InspectionType.BATCH, ["KIT"]],
];

/** For a material that needs no item listing: the step after which the flow goes on. */
export const INSPECTION_FALLBACK_STEP: Partial<Record<InspectionType, number>> = {
  [InspectionType.FULL]: 2,
  [InspectionType.QRCODE]: 1,
};

export function allowedTypesOf(kind: InspectionType): string[] {
  return INSPECTION_ALLOWED_TYPES.find(([entry]) => entry === kind)?.[1] ?? [];
}

export const inspectionDisplayName = (kind: InspectionType) => t(`inspection:inspectionTypes:${kind.toLowerCase()}`);

/** The inspections that take a material of this type, in the table's order. */
export function inspectionsAccepting(typeCode: string | undefined): InspectionType[] {
  if (!typeCode) return [];
  return INSPECTION_ALLOWED_TYPES.filter(([, types]) => types.includes(typeCode)).map(([kind]) => kind);
}

/** "a or b", "a, b or c": the names in italics, joined by the language's "or". */
export function joinWithOr(names: string[]): string {
  const italic = names.map((name) => `<italic>${name}</italic>`);
  const or = ` ${t("common:or")} `;
  if (italic.length <= 2) return italic.join(or);
  return `${italic.slice(0, -1).join(", ")}${or}${italic[italic.length - 1]}`;
}

export interface MismatchMessage {
  key: "kitItem" | "inspection" | "default";
  values: Record<string, unknown>;
}

type Reference = { kit?: { name?: string | null; material?: { name?: string | null } | null } | null };

/** Which refusal text a material of the wrong type gets, with its values. */
export function mismatchMessage(material: MaterialLike & { reference?: unknown }, expectedTypes: string[]): MismatchMessage {
  const code = materialTypeCode(material);
  if (code === "KIT_ITEM" && expectedTypes.includes("KIT")) {
    const kit = (material.reference as Reference | null | undefined)?.kit;
    return { key: "kitItem", values: { kitName: kit?.material?.name ?? kit?.name ?? "" } };
  }
  const kinds = inspectionsAccepting(code);
  if (kinds.length > 0) return { key: "inspection", values: { count: kinds.length, inspections: joinWithOr(kinds.map(inspectionDisplayName)) } };
  return { key: "default", values: {} };
}
