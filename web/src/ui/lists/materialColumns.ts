import { isKitItem } from "../helpers/materials";
import type { MaterialRecord } from "../cards/materialRecord";

/** The optional columns of a material table. */
export interface MaterialColumns {
  type: boolean;
  locationAndStatus: boolean;
  items: boolean;
  photos: boolean;
  kitModels: boolean;
}

export interface MaterialColumnsInput {
  materialType?: string | { code?: string | null } | null;
  first?: MaterialRecord;
  showMaterialType?: boolean;
}

/** Columns follow the table's type and the fields of its first row. */
export function materialTableColumns({ materialType, first, showMaterialType = false }: MaterialColumnsInput): MaterialColumns {
  const has = (field: string) => !!first && field in first;
  return {
    type: showMaterialType,
    locationAndStatus: !isKitItem(materialType),
    items: has("itemsCount"),
    photos: !showMaterialType && has("photos"),
    kitModels: !showMaterialType && has("respiratoryTypes"),
  };
}

/** A count cell: the number, or "-" for none. */
export function countOrDash(count: number | null | undefined): string {
  return count ? String(count) : "-";
}

/** The length of a list field of the row's reference, else of the row itself. */
export function referenceCount(row: MaterialRecord, field: "photos" | "respiratoryTypes"): number {
  const list = row.reference?.[field] ?? row[field];
  return Array.isArray(list) ? list.length : 0;
}
