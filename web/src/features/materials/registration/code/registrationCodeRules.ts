import type { ApiError } from "../../../../api/client";
import { dialogForCodeError } from "../../../../ui/devices/codes/codeRules";
import type { MaterialRecord } from "../../../../ui/devices/codes/useQrCodeErrors";
import type { KitFormValues } from "../forms/formValues";

/** What is registered: the `CodeMaterialTypeEnum` value of the reading. */
export type RegistrationMaterialType = "ITEM" | "KIT" | "KIT_ITEM";

/**
 * A code met on the kit being built: the kit's own code, or a finished item's code other
 * than the one the field holds now. Nothing when the kit form does not hold it.
 */
export function codeOnKitForm(code: string, values: KitFormValues, heldByField: unknown): MaterialRecord | undefined {
  if (values.barcode && values.barcode === code) return { ...values, materialType: { code: "KIT" } } as MaterialRecord;
  const item = (values.kitItems ?? []).find((entry) => entry?.isFinished === true && entry.barcode === code && entry.barcode !== heldByField);
  return item ? ({ ...item, materialType: { code: "KIT_ITEM" } } as MaterialRecord) : undefined;
}

export type LookupOutcome = { kind: "free" } | { kind: "inUse"; material: MaterialRecord } | { kind: "failed"; error: Partial<ApiError> };

/** A material found refuses the code; only "not found" frees it. Any other failure decides nothing. */
export function lookupOutcome(answer: { record?: unknown; error?: Partial<ApiError> }): LookupOutcome {
  if (answer.error) return dialogForCodeError(answer.error).kind === "unexisting" ? { kind: "free" } : { kind: "failed", error: answer.error };
  return answer.record ? { kind: "inUse", material: answer.record as MaterialRecord } : { kind: "free" };
}
