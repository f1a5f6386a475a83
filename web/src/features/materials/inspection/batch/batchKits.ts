import { t } from "../../../../app/i18n/t";
import type { MaterialRecord } from "../../../../ui/helpers/materialViews";
import { buildInspectionRecord, kitItemHasCode, type InspectionKitItem, type InspectionRecord } from "../inspectionRecord";
import { InspectionType } from "../inspectionTypes";

export interface BatchKitItem extends InspectionKitItem {
  checked?: boolean;
}

/** One kit of the batch: its view, its items' checks, and whether its final record was taken. */
export interface BatchKit extends InspectionRecord {
  id: number;
  kitItems: BatchKitItem[];
  finalRecorded?: boolean;
}

const itemCode = (item: BatchKitItem) => item.material?.barcode || item.barcode || undefined;
const isComplete = (kit: BatchKit) => kit.kitItems.every((item) => item.checked);
const isCodedComplete = (kit: BatchKit) => kit.kitItems.every((item) => item.checked || !kitItemHasCode(item));

/** A kit read, as the batch keeps it: its divergence flag is the back-end's until this flow sets it. */
export function toBatchKit(material: MaterialRecord): BatchKit | undefined {
  const record = buildInspectionRecord(material, InspectionType.BATCH);
  if (!record || record.id === undefined) return undefined;
  return { ...record, id: record.id, kitItems: record.kitItems ?? [], hasDivergence: material.reference?.hasDivergence === true };
}

/** What the steps read from the list of kits. */
export function batchView(kits: BatchKit[]) {
  return {
    kits,
    kitsQRCodeList: kits.map((kit) => String(kit.barcode ?? "")),
    itemsQRCodeList: kits.flatMap((kit) => kit.kitItems.filter((item) => item.checked).flatMap((item) => itemCode(item) ?? [])),
    checkedKits: kits.filter(isComplete),
    checkedKitsWithQRCode: kits.filter(isCodedComplete),
    pendingCheckKits: kits.filter((kit) => !isComplete(kit)),
    pendingKitsWithQRCode: kits.filter((kit) => !isCodedComplete(kit)),
  };
}

/** Kits now complete are no longer divergent. */
const clearCompleted = (kits: BatchKit[]) => kits.map((kit) => (isComplete(kit) && kit.hasDivergence ? { ...kit, hasDivergence: false } : kit));

/** The kit whose checked item bears this code, named for the already-read message. */
export function kitNameOfReadCode(kits: BatchKit[], code: string): string {
  const kit = kits.find((entry) => entry.kitItems.some((item) => item.checked && itemCode(item) === code));
  return kit?.name || (kit?.description as string | undefined) || t("error:kitWithoutName");
}

/** Whether some kit of the batch holds an item of this code. */
export const batchHasItemCode = (kits: BatchKit[], code: string) => kits.some((kit) => kit.kitItems.some((item) => itemCode(item) === code));

/**
 * Checks the first unchecked item of this code in the given kit, when that kit still waits for a
 * coded item; the list comes back pending kits first. Nothing when there is no such item.
 */
export function checkCodedItem(kits: BatchKit[], kitId: number | undefined, code: string): BatchKit[] | undefined {
  const { pendingKitsWithQRCode } = batchView(kits);
  const kit = pendingKitsWithQRCode.find((entry) => entry.id === kitId);
  const index = kit?.kitItems.findIndex((item) => !item.checked && itemCode(item) === code) ?? -1;
  if (!kit || index < 0) return undefined;
  const checked = kits.map((entry) =>
    entry === kit ? { ...entry, kitItems: entry.kitItems.map((item, i) => (i === index ? { ...item, checked: true } : item)) } : entry,
  );
  const view = batchView(checked);
  return clearCompleted([...view.pendingKitsWithQRCode, ...view.checkedKitsWithQRCode]);
}

/** Entry of the code-less step: packages count as seen. */
export const checkPackages = (kits: BatchKit[]) =>
  clearCompleted(kits.map((kit) => ({ ...kit, kitItems: kit.kitItems.map((item) => (item.isPackage ? { ...item, checked: true } : item)) })));

/** Ticks or unticks one code-less item by sight. */
export function toggleItem(kits: BatchKit[], kitId: number, itemIndex: number): BatchKit[] {
  return clearCompleted(
    kits.map((kit) =>
      kit.id !== kitId
        ? kit
        : { ...kit, kitItems: kit.kitItems.map((item, i) => (i === itemIndex && !kitItemHasCode(item) ? { ...item, checked: !item.checked } : item)) },
    ),
  );
}

/** After their reasons were recorded: the incomplete kits are divergent and count as conferred. */
export const markPendingDivergent = (kits: BatchKit[]) =>
  kits.map((kit) => (isComplete(kit) ? kit : { ...kit, hasDivergence: true, kitItems: kit.kitItems.map((item) => ({ ...item, checked: true })) }));

/** The kit's unchecked items, as the divergence lists them. */
export const uncheckedItems = (kit: BatchKit) => kit.kitItems.filter((item) => !item.checked).map(({ id, name }) => ({ id, name: name ?? "" }));
