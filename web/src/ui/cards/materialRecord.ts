import type { PreviewMaterial } from "../images/previewImages";

interface NamedRecord {
  id?: number | string | null;
  name?: string | null;
}

/** A material as the cards and table rows read it; list queries fill only some of these fields. */
export interface MaterialRecord extends PreviewMaterial {
  id?: number | string | null;
  barcode?: string | null;
  status?: { name?: string | null; variant?: string | null } | null;
  location?: NamedRecord | null;
  itemsCount?: number | null;
  hasDivergence?: boolean | null;
  photos?: unknown[] | null;
  respiratoryTypes?: unknown[] | null;
  materials?: unknown[] | null;
  externalMaterialType?: NamedRecord | null;
  reference?:
    | (NonNullable<PreviewMaterial["reference"]> & {
        hasDivergence?: boolean | null;
        externalMaterialType?: NamedRecord | null;
        respiratoryTypes?: unknown[] | null;
        materials?: unknown[] | null;
      })
    | null;
}

/** A material shows the divergence band when it or its reference has a divergence. */
export function hasAnyDivergence(material: MaterialRecord): boolean {
  return !!(material.hasDivergence || material.reference?.hasDivergence);
}

/** The external-material type shown as a badge over the photo, when there is one. */
export function externalTypeName(material: MaterialRecord): string | undefined {
  return (material.reference?.externalMaterialType?.name ?? material.externalMaterialType?.name) || undefined;
}
