import type { BatchMaterialEntry, CreateEquipmentBatchInput, CreateEquipmentInput, UpdateEquipmentInput } from "../../../api/equipment/types";
import type { Equipment, EquipmentBatch } from "../../../api/fragments/equipment";
import { imageToDataUrl } from "../../../ui/helpers/images";
import { optionToNumber, toOption } from "../../../ui/form/options";
import { pickSchemaFields } from "../../../ui/form/schemaHelpers";
import { EQUIPMENT_SCHEMA, type EquipmentFormValues } from "./equipmentSchema";

/** One page of the batch sheet: one material of the batch. */
export interface BatchSheetRow {
  equipmentName: string;
  cycle: string;
  sterilizationDate: string;
  sterilizationType: string;
  responsible: string;
  type: string;
  sequence?: number | null;
  name: string;
}

const toNumberOrUndefined = (value: unknown) => {
  if (value === undefined || value === null || value === "") return undefined;
  const number = Number(value);
  return Number.isFinite(number) ? number : undefined;
};

/** Equipment records to form values and form values to the mutations' inputs. */
export class EquipmentConverter {
  static async toFormFormat(equipment: Equipment | null | undefined): Promise<EquipmentFormValues> {
    if (!equipment) return {};
    const photo = equipment.photo ? await imageToDataUrl(equipment.photo).catch(() => undefined) : undefined;
    return { ...equipment, photo, sterilizationType: toOption(equipment.sterilizationType) } as EquipmentFormValues;
  }

  static toApiFormat(values: EquipmentFormValues, id?: number): CreateEquipmentInput | UpdateEquipmentInput {
    const { sterilizationType: _type, ...fields } = pickSchemaFields(EQUIPMENT_SCHEMA, values, false) as EquipmentFormValues;
    const input: Record<string, unknown> = {
      ...fields,
      lastBatch: toNumberOrUndefined(fields.lastBatch),
      sterilizationTypeId: optionToNumber(values.sterilizationType),
    };
    if (id !== undefined) input.id = id;
    return input as unknown as CreateEquipmentInput | UpdateEquipmentInput;
  }

  static toBatchCreationInput(
    equipmentId: number,
    batch: number | string,
    materialIds: number[],
    previousBatchId?: number | string,
    testRoutineId?: number,
  ): CreateEquipmentBatchInput {
    const input: CreateEquipmentBatchInput = { equipmentId, batch: Number(batch), materialIds };
    const previous = toNumberOrUndefined(previousBatchId);
    if (previous !== undefined) input.previousBatchId = previous;
    if (testRoutineId) input.testRoutineId = testRoutineId;
    return input;
  }

  /** A batch's materials as entries of the reading list, so a redo starts from them. */
  static toBaseMaterialList(batch: EquipmentBatch | null | undefined): BatchMaterialEntry[] {
    if (!batch?.materials) return [];
    return batch.materials
      .filter((entry) => !!entry.material)
      .map((entry) => ({
        batch: batch.batch,
        batchStatus: batch.status,
        equipmentName: batch.equipment?.name ?? "",
        isRetried: batch.isRetried,
        material: entry.material,
      }));
  }

  static toPrintFormat(batch: EquipmentBatch | null | undefined, userName: string | undefined, now: Date = new Date()): BatchSheetRow[] {
    if (!batch || !userName) return [];
    return (batch.materials ?? []).map((entry) => ({
      equipmentName: batch.equipment?.name ?? "",
      cycle: String(batch.batch ?? ""),
      sterilizationDate: batch.startDate ?? now.toISOString(),
      sterilizationType: batch.equipment?.sterilizationType?.name ?? "",
      responsible: userName,
      type: entry.material?.materialType?.code ?? "KIT",
      sequence: entry.sequence,
      name: entry.material?.name ?? "",
    }));
  }
}
