import type { UpdateBatchPeriodInput, UpdateBatchStatusInput } from "../../../api/equipment/types";
import type { EquipmentBatch } from "../../../api/fragments/equipment";
import { optionToNumber } from "../../../ui/form/options";
import { combineDateTime } from "../../../ui/helpers/dates";
import type { BatchPeriodValues, BatchResultValues } from "./batchSchemas";

/** Period and outcome forms of a batch to the mutations' inputs. */
export class BatchPeriodConverter {
  static toApiFormat(values: BatchPeriodValues, batch?: Pick<EquipmentBatch, "id"> | null): UpdateBatchPeriodInput {
    return {
      id: Number(batch?.id ?? values.id),
      startDate: combineDateTime(String(values.startDate), values.startHour).toISOString(),
      endDate: combineDateTime(String(values.endDate), values.endHour).toISOString(),
    };
  }

  static updateStatusInput(batchId: number | string, isSuccess: boolean, values: BatchResultValues): UpdateBatchStatusInput {
    return {
      id: Number(batchId),
      isSuccess,
      reason: values.reason,
      testTypeId: optionToNumber(values.testType),
      testResultId: optionToNumber(values.testResult),
      photos: (values.photos ?? []).filter((photo) => !!photo).map((path) => ({ path })),
    };
  }

  /** The failed batch as the failure's closing view shows it: the typed reason and the status FAILURE. */
  static createFailureFlowViewData(batch: EquipmentBatch, reason: string | undefined) {
    return {
      equipment: { ...batch.equipment, isFailureReason: true },
      equipmentBatch: { ...batch, status: "FAILURE" as const, reason: reason ?? "" },
      equipmentBatchMaterials: batch.materials ?? [],
    };
  }
}
