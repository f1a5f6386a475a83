import type { EquipmentBatchStatusEnum } from "../../../api/enums";

/** The palette of a batch status tag. */
export const BATCH_STATUS_COLORS: Record<EquipmentBatchStatusEnum, string> = {
  SUCCESS: "green",
  CLEANING: "blue",
  FAILURE: "red",
  RETRIED_SUCCESS: "green",
  PENDING: "yellow",
};

/** A status outside the table is grey. */
export function batchStatusPalette(status: string | null | undefined): string {
  return BATCH_STATUS_COLORS[status as EquipmentBatchStatusEnum] ?? "gray";
}
