import type { ChoiceListElement } from "../commonRecords";
import type { EquipmentBatchStatusEnum } from "../enums";
import type { MaterialFull } from "../fragments/materials";
import type { DateTime, FilterObject, Int } from "../scalars";

export type CreateEquipmentInput = {
  name: string;
  license: string;
  /** From 1 to 2147483647. */
  lastBatch: Int;
  /** Left out of an update when the photo did not change. */
  photo?: string;
  sterilizationTypeId: Int;
};

export type UpdateEquipmentInput = Partial<CreateEquipmentInput> & {
  id: Int;
};

export type CreateEquipmentBatchInput = {
  equipmentId: Int;
  /** The batch number as entered, sent as a whole number (the form reads it as one). */
  batch: Int;
  /** Generic material identifiers, in reading order; empty for a routine test. */
  materialIds: Int[];
  previousBatchId?: Int;
  testRoutineId?: Int;
};

export type UpdateBatchPeriodInput = {
  id: Int;
  startDate: DateTime;
  endDate: DateTime;
};

export type UpdateBatchStatusInput = {
  id: Int;
  isSuccess: boolean;
  reason?: string | null;
  testTypeId?: Int;
  testResultId?: Int;
  /** The evidence photos. */
  photos?: { path: string }[];
};

export type EquipmentWithBatchesVariables = {
  id: Int;
  /** Which batches come along and in which order; `{}` when the caller gives none. */
  batchInclude?: FilterObject;
};

/** `Batch`: the last batch number of an equipment and its sterilisation type. */
export interface EquipmentLastBatch {
  batch?: Int | string | null;
  sterilizationType?: ChoiceListElement | null;
}

/** What `MaterialDetailsByBarcode` answers (and, on "BATCH_IN_CLEANING"/"BATCH_IN_FAILURE", the error's `data`). */
export interface BatchMaterialEntry {
  batchStatus?: EquipmentBatchStatusEnum | null;
  batch?: Int | string | null;
  equipmentName?: string | null;
  isRetried?: boolean | null;
  material?: MaterialFull | null;
}

/** An element of `EquipmentBatchStatuses`; `code` is what the batch list filters by. */
export interface EquipmentBatchStatusOption extends ChoiceListElement {
  code: EquipmentBatchStatusEnum;
}
