import { isExternalMaterial, isItem, isKit, isRespiratoryItem, isRespiratoryKit } from "../helpers/materials";
import { t } from "../../app/i18n/t";
import type { MaterialRecord } from "./materialRecord";

const lengthOf = (list: unknown) => (Array.isArray(list) ? list.length : 0);

/** What a material counts: its items, else its photos, else its reference's kit models, else its materials. */
export function materialCount(material: MaterialRecord): number {
  if ("itemsCount" in material) return material.itemsCount ?? 0;
  if ("photos" in material) return lengthOf(material.photos);
  const kitModels = lengthOf(material.reference?.respiratoryTypes);
  if (kitModels > 0) return kitModels;
  return lengthOf(material.materials);
}

/** The count text that fits the material's type. */
export function countCaptionKey(material: MaterialRecord): string {
  if (isKit(material) || isRespiratoryKit(material)) return "plural:itemWithCount";
  if (isItem(material)) return "plural:linkedItemsWithCount";
  if (isExternalMaterial(material)) return "plural:photoWithCount";
  if (isRespiratoryItem(material)) return "plural:kitModelWithCount";
  return "plural:materialWithCount";
}

export interface SummaryCaptionInput {
  data: MaterialRecord;
  description?: string;
  showItemCount?: boolean;
}

/** The grey line of a summary card: the description, else (with counts shown) the count text; nothing for a count of 0. */
export function summaryCaption({ data, description, showItemCount }: SummaryCaptionInput): string | undefined {
  if (description || !showItemCount) return description || undefined;
  const count = materialCount(data);
  return count > 0 ? t(countCaptionKey(data), { count }) : undefined;
}

/** Long caption and location together do not fit the card in the medium size. */
export function captionFontSize(caption: string | undefined, locationName: string | null | undefined): "sm" | "md" {
  return (caption ?? "").length + (locationName ?? "").length > 25 ? "sm" : "md";
}
