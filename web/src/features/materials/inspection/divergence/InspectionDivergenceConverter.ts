import type { InspectMaterialInput, KitInspectionDivergenceInput } from "../../../../api/inspection/types";

/** A reason as the select holds it: the option built from the back-end's record. */
export interface ReasonOption {
  label?: string;
  value: number;
  id?: number;
  name?: string;
  needsInputDescription?: boolean | null;
}

/** One kit of the several-kits mode: its heading, its id and its unchecked items. */
export interface KitDivergenceOption {
  label: string;
  value: number;
  kitItems: { id: number; name?: string | null; [member: string]: unknown }[];
}

export type DivergenceFormValues = Record<string, ReasonOption | string | null | undefined>;

export const DIVERGENCE_FIELD_KEYS = {
  reason: (kitId?: number) => (kitId === undefined ? "inspectionDivergenceReason" : `inspectionDivergenceReason_${kitId}`),
  description: (kitId?: number) => (kitId === undefined ? "divergenceReasonDescription" : `divergenceReasonDescription_${kitId}`),
};

const reasonId = (reason: ReasonOption) => reason.value ?? reason.id;
const reasonName = (reason: ReasonOption) => reason.name ?? reason.label ?? "";

/** Turns the dialog's answers into the input of the inspection mutations. */
export class InspectionDivergenceConverter {
  static getMissingKitItems(kitId: number, options?: KitDivergenceOption[]) {
    const option = options?.find((entry) => entry.value === kitId);
    return option ? option.kitItems.map(({ id, name }) => ({ id, name })) : undefined;
  }

  static buildInspectionInput(
    kitId: number,
    reason: ReasonOption,
    description: string | undefined,
    generateFlow: boolean,
    divergence: KitInspectionDivergenceInput = {},
    options?: KitDivergenceOption[],
  ): InspectMaterialInput {
    const needsDescription = reason.needsInputDescription === true;
    const missingKitItems = InspectionDivergenceConverter.getMissingKitItems(kitId, options);
    const kitInspectionDivergence: KitInspectionDivergenceInput = {
      ...divergence,
      inspectionDivergenceReason: needsDescription ? { id: reasonId(reason), name: reasonName(reason) } : { id: reasonId(reason) },
      ...(description ? { divergenceReasonDescription: description } : {}),
      ...(missingKitItems ? { missingKitItems } : {}),
    };
    return {
      id: kitId,
      success: false,
      divergenceReason: needsDescription && description ? description : reasonName(reason),
      generateFlow,
      kitInspectionDivergence,
    };
  }

  static validateAllReasonsFilledForMultipleKits(kitIds: number[], values: DivergenceFormValues): boolean {
    return kitIds.every((kitId) => {
      const value = values[DIVERGENCE_FIELD_KEYS.reason(kitId)];
      return value !== undefined && value !== null && value !== "";
    });
  }

  static extractReasonAndDescription(kitId: number, values: DivergenceFormValues, severalKits: boolean) {
    const key = severalKits ? kitId : undefined;
    const reason = values[DIVERGENCE_FIELD_KEYS.reason(key)];
    const description = values[DIVERGENCE_FIELD_KEYS.description(key)];
    return {
      reason: typeof reason === "object" && reason !== null ? reason : undefined,
      description: typeof description === "string" && description.trim() !== "" ? description : undefined,
    };
  }
}
