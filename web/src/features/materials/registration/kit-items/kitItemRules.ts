import type { KitItemFormValues } from "../forms/formValues";

/** The kit's items that have been completed in the editor, in list order. */
export function finishedKitItems(items: unknown): KitItemFormValues[] {
  return Array.isArray(items) ? (items as KitItemFormValues[]).filter((item) => item?.isFinished === true) : [];
}

/** A kit needs at least one package (a box) and at least one other item. */
export function meetsKitMinimum(items: KitItemFormValues[]): boolean {
  return items.some((item) => item.isPackage === true) && items.some((item) => item.isPackage !== true);
}
