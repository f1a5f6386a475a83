import { t } from "../../../../app/i18n/t";
import { materialTypeCode } from "../../../../ui/helpers/materials";
import { toCamelCase } from "../../../../ui/helpers/text";
import type { InspectionRecord } from "../inspectionRecord";

/** The wizard's shared data as a list: one record becomes a list of one, a batch's list stays. */
export function materialsOf(shared: InspectionRecord | InspectionRecord[] | undefined): InspectionRecord[] {
  if (!shared) return [];
  return Array.isArray(shared) ? shared : [shared];
}

/** What one material's label shows. */
export function labelOf(material: InspectionRecord) {
  const code = materialTypeCode(material);
  const counted = code === "KIT" || code === "ITEM";
  return {
    qrCodeText: material.barcode ?? "",
    name: material.name ?? "",
    kitItemsCount: counted && typeof material.itemsCount === "number" ? material.itemsCount : undefined,
  };
}

/** The entity word of the print texts: the shared material's type (kits for a batch), counted. */
export function printEntity(shared: InspectionRecord | InspectionRecord[] | undefined): { entity: string; count: number } {
  const count = materialsOf(shared).length;
  const code = (!Array.isArray(shared) && materialTypeCode(shared)) || "KIT";
  return { entity: t(`plural:${String(toCamelCase(code))}`, { count }), count };
}

/** Whether the shared data is a kit (or a batch's list of kits), whose item list can be printed. */
export function isKitShared(shared: InspectionRecord | InspectionRecord[] | undefined): boolean {
  if (Array.isArray(shared)) return true;
  const code = materialTypeCode(shared);
  return !code || code === "KIT";
}
