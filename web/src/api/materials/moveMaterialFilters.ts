import type { FilterObject } from "../scalars";

/**
 * Items, kits and external materials keep their location and status on the generic material, so
 * a list filter's `locationId` and `statusId` go under `where.material` (merged over any `material`
 * condition already there); the other conditions stay at the top of `where`.
 */
export function moveMaterialFilters<T extends { where?: FilterObject }>(params: T): T;
export function moveMaterialFilters<T extends { where?: FilterObject }>(params: T | undefined): T | undefined;
export function moveMaterialFilters<T extends { where?: FilterObject }>(params: T | undefined): T | undefined {
  const where = params?.where;
  if (!params || !where || (!where.locationId && !where.statusId)) return params;
  const { locationId, statusId, material, ...rest } = where;
  const moved: FilterObject = { ...(isObject(material) ? material : {}) };
  if (locationId) moved.locationId = locationId;
  if (statusId) moved.statusId = statusId;
  return { ...params, where: { ...rest, material: moved } };
}

function isObject(value: unknown): value is FilterObject {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}
