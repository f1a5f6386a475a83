import type { ExternalMaterial } from "../../../../api/fragments/materials";
import type { CreateExternalMaterialInput } from "../../../../api/externalMaterials/types";
import { optionToNumber } from "../../../../ui/form/options";
import type { ExternalMaterialFormValues } from "./formValues";

const EXTERNAL_PREFIX = "EXTERNO-";

function trimmed(text: unknown): string {
  return typeof text === "string" ? text.trim() : "";
}

/** The form's photos as a list: undefined entries dropped, one value as a list of one. */
function photoList(photos: ExternalMaterialFormValues["photos"]): string[] {
  if (photos === undefined || photos === null) return [];
  if (Array.isArray(photos)) return photos.filter((photo): photo is string => photo !== undefined);
  return [photos];
}

function sharedBarcode(record: Partial<ExternalMaterial>): string {
  const code = record.barcode || (record.materialId !== undefined && record.materialId !== null ? String(record.materialId) : String(record.id ?? ""));
  return code.startsWith(EXTERNAL_PREFIX) ? code : `${EXTERNAL_PREFIX}${code}`;
}

export interface ExternalMaterialSharedData {
  externalMaterial: Omit<Partial<ExternalMaterial>, "photos"> & {
    barcode: string;
    photos: string[];
    materialTypeLabel: string;
    materialTypeDetail: string;
    sterilizationTypeLabel: string;
    description: string | null;
  };
}

/** Between the external material form, `CreateExternalMaterialInput` and its wizard's shared data. */
export class ExternalMaterialConverter {
  static toApiFormat(values: ExternalMaterialFormValues): CreateExternalMaterialInput {
    return {
      name: trimmed(values.name),
      externalMaterialTypeId: optionToNumber(values.externalMaterialType),
      materialTypeDetail: trimmed(values.materialTypeDetail),
      sterilizationTypeId: optionToNumber(values.sterilizationType),
      description: trimmed(values.description) || null,
      photos: photoList(values.photos),
    };
  }

  static buildSharedData(values: ExternalMaterialFormValues, record: Partial<ExternalMaterial>): ExternalMaterialSharedData {
    return {
      externalMaterial: {
        ...record,
        barcode: sharedBarcode(record),
        photos: photoList(values.photos),
        materialTypeLabel: record.externalMaterialType?.name || values.externalMaterialType?.label || "",
        materialTypeDetail: trimmed(values.materialTypeDetail),
        sterilizationTypeLabel: record.sterilizationType?.name || values.sterilizationType?.label || "",
        description: trimmed(values.description) || null,
      },
    };
  }
}
