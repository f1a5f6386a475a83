import { isExternalMaterial, isItem, isKit, isKitItem, type MaterialLike } from "./materials";

type Fields = Record<string, unknown>;

/** A material record as the back-end sends it: the type-specific entity rides along as `reference`. */
export interface MaterialRecord extends Fields {
  materialType?: MaterialLike["materialType"];
  reference?: Fields | null;
}

/** The record flattened: the reference's fields laid over the material's, so `id` is the entity's. */
export type MaterialView = Fields;

const isObject = (value: unknown): value is Fields => typeof value === "object" && value !== null && !Array.isArray(value);

export function mergeReference(material: MaterialRecord | null | undefined): MaterialView | undefined {
  if (!material) return undefined;
  const { reference, ...rest } = material;
  return isObject(reference) ? { ...rest, ...reference } : rest;
}

export function toKitItemView(material: MaterialRecord | null | undefined): MaterialView | undefined {
  return isKitItem(material) ? mergeReference(material) : undefined;
}

export function toItemView(material: MaterialRecord | null | undefined): MaterialView | undefined {
  return isItem(material) ? mergeReference(material) : undefined;
}

export function toExternalMaterialView(material: MaterialRecord | null | undefined): MaterialView | undefined {
  return isExternalMaterial(material) ? mergeReference(material) : undefined;
}

/** A kit's view whose `kitItems` are each the item's material view overlaid by the entry's own fields. */
export function toKitView(material: MaterialRecord | null | undefined): MaterialView | undefined {
  if (!isKit(material)) return undefined;
  const entries = material?.reference?.kitItems;
  const kitItems = (Array.isArray(entries) ? entries : []).map((entry: unknown) => {
    const fields = isObject(entry) ? entry : {};
    const own = isObject(fields.material) ? fields.material : undefined;
    return { ...mergeReference(own as MaterialRecord | undefined), ...fields };
  });
  return { ...mergeReference(material), kitItems };
}

/**
 * The other way round: a type-specific record that carries its material under `material` becomes a
 * material-like record, so list cards can treat both alike.
 */
export function withReference(record: Fields | null | undefined): MaterialRecord | undefined {
  if (!record) return undefined;
  const { material, ...reference } = record;
  return { ...(isObject(material) ? material : {}), ...reference, reference };
}
