import type { WhereQuery } from "../../../ui/lists/filterQuery";

const isObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);
const isSet = (value: unknown) => value !== undefined && value !== null;

/**
 * The `where` of the kit, item and external material lists: those back-end lists keep status,
 * location and name on the related generic material, so those conditions move under `material`.
 */
export function toStockListWhere(filters: WhereQuery | null | undefined): WhereQuery {
  const { statusId, locationId, name, material: given, ...rest } = filters ?? {};
  const material: Record<string, unknown> = isObject(given) ? { ...given } : {};
  if (isSet(statusId) && !(isObject(given) && "status" in given)) material.statusId = statusId;
  if (isSet(locationId)) material.locationId = locationId;
  if (isSet(name)) material.name = name;
  return { ...rest, material };
}
