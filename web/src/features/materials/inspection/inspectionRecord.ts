import { mergeReference, toItemView, toKitView, type MaterialRecord, type MaterialView } from "../../../ui/helpers/materialViews";
import { isExternalMaterial, isItem, isKit, isManualLabel } from "../../../ui/helpers/materials";
import { INSPECTION_FALLBACK_STEP, type InspectionType } from "./inspectionTypes";

type Fields = Record<string, unknown>;

/** A kit item as the check lists it: the item's material view overlaid by the entry's own fields. */
export interface InspectionKitItem extends Fields {
  id: number;
  name?: string | null;
  barcode?: string | null;
  photo?: string | null;
  isPackage?: boolean | null;
  material?: { barcode?: string | null; name?: string | null; photo?: string | null } | null;
}

/** The wizard's shared data: one record for the material read. */
export interface InspectionRecord extends Fields {
  id?: number;
  materialId?: number;
  name?: string;
  barcode?: string;
  materialType?: MaterialRecord["materialType"];
  kitItems?: InspectionKitItem[];
  linkedItems?: Fields[];
  hasDivergence: boolean;
  fallbackStep?: number;
}

const isObject = (value: unknown): value is Fields => typeof value === "object" && value !== null && !Array.isArray(value);

function linkedItemsOf(view: MaterialView): Fields[] {
  const linked = view.linkedItem;
  const items = isObject(linked) && Array.isArray(linked.items) ? linked.items : [];
  return items.filter(isObject).map((item) => ({ ...item, ...(isObject(item.material) ? item.material : {}) }));
}

/** The record a read material starts the flow with; nothing for a type without one. */
export function buildInspectionRecord(material: MaterialRecord, kind: InspectionType): InspectionRecord | undefined {
  const fallbackStep = INSPECTION_FALLBACK_STEP[kind];
  if (isKit(material)) {
    const view = toKitView(material) ?? {};
    const kitItems = (view.kitItems as Fields[]).map((entry) => ({ ...(isObject(entry.material) ? entry.material : {}), ...entry }));
    return { ...view, kitItems: kitItems as InspectionKitItem[], hasDivergence: false };
  }
  if (isItem(material)) {
    const view = toItemView(material) ?? {};
    const linkedItems = linkedItemsOf(view);
    if (linkedItems.length > 0) return { ...view, linkedItems, hasDivergence: false };
    return { ...view, hasDivergence: false, fallbackStep };
  }
  if (isExternalMaterial(material)) {
    const { reference, ...own } = material;
    return { ...own, ...(isObject(reference) ? reference : {}), materialId: material.id as number, hasDivergence: false, fallbackStep };
  }
  if (isManualLabel(material)) return { ...mergeReference(material), hasDivergence: false, fallbackStep };
  return undefined;
}

/** Whether a kit item carries a code of its own or through its material. */
export const kitItemHasCode = (item: InspectionKitItem) => !!(item.material?.barcode || item.barcode);

/** The first item whose code (its material's or its own) is the code read. */
export function findKitItemByCode(items: InspectionKitItem[], code: string): number {
  return items.findIndex((item) => (!!item.material?.barcode && item.material.barcode === code) || (!!item.barcode && item.barcode === code));
}
