import { materialTypeCode } from "../helpers/materials";
import { toCamelCase } from "../helpers/text";
import { t } from "../../app/i18n/t";

/** One image of the viewer. */
export interface PreviewImage {
  name?: string;
  legend?: string;
  photo?: string | null;
}

/** What the viewer opens on: the images and where to start. */
export interface PreviewSelection {
  images: PreviewImage[];
  initialIndex: number;
}

export const MATERIAL_PLACEHOLDER_PHOTO = "/img/logo-placeholder.png";

interface Named {
  name?: string | null;
  photo?: string | null;
}

/** A material record as the cards and previews read it. */
export interface PreviewMaterial {
  name?: string | null;
  photo?: string | null;
  materialType?: { code?: string | null } | null;
  reference?: {
    medicalSpecialties?: Named[] | null;
    itemType?: Named | null;
    materialTypeDetail?: string | null;
    kitItems?: Named[] | null;
    photos?: { photo?: string | null; order?: number | null }[] | null;
    linkedItem?: Named[] | null;
  } | null;
}

/** The short line under a material's name: its specialties, else its item type, else its detail, else its type's name. */
export function materialLegendOf(material: PreviewMaterial | null | undefined): string {
  const reference = material?.reference;
  const specialties = (reference?.medicalSpecialties ?? []).map((entry) => entry?.name).filter(Boolean);
  if (specialties.length > 0) return specialties.join(", ");
  if (reference?.itemType?.name) return reference.itemType.name;
  if (reference?.materialTypeDetail) return reference.materialTypeDetail;
  const code = materialTypeCode(material ?? undefined);
  return code ? t(`entity:${String(toCamelCase(code))}`) : "";
}

/** The images of a material, in viewing order: itself, its kit items, its further photos, its linked items. */
export function materialPreviewImages(material: PreviewMaterial): PreviewImage[] {
  const reference = material.reference ?? {};
  const own = material.photo ?? undefined;
  const name = material.name ?? undefined;
  const images: PreviewImage[] = [{ name: name || "Material", photo: own || MATERIAL_PLACEHOLDER_PHOTO }];
  for (const kitItem of reference.kitItems ?? []) images.push({ name, legend: kitItem?.name ?? undefined, photo: kitItem?.photo });
  const photos = [...(reference.photos ?? [])].sort((a, b) => (a?.order ?? 0) - (b?.order ?? 0));
  for (const entry of photos) if (entry?.photo !== own) images.push({ name, photo: entry?.photo });
  for (const item of reference.linkedItem ?? []) if (item?.photo !== own) images.push({ name: item?.name ?? undefined, photo: item?.photo });
  return images;
}

/** Drops empty entries (nothing, or neither photo nor name); nothing left gives no selection. */
export function previewSelection(
  images: (PreviewImage | null | undefined)[],
  index: number,
  toAddress: (photo?: string | null) => string,
): PreviewSelection | undefined {
  const kept = images
    .filter((image): image is PreviewImage => !!image && !!(image.photo || image.name || image.legend))
    .map((image) => ({ ...image, photo: toAddress(image.photo) }));
  if (kept.length === 0) return undefined;
  return { images: kept, initialIndex: Math.min(Math.max(0, index), kept.length - 1) };
}
