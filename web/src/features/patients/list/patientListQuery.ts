import type { WhereQuery } from "../../../ui/lists/filterQuery";

/** The list's filter object as `Patients` reads it: the name searched, and patients with a surgery of the chosen types. */
export function patientWhere(filters: WhereQuery): WhereQuery {
  const where: WhereQuery = {};
  const name = filters.name as { contains?: unknown } | undefined;
  if (name?.contains !== undefined) where.name = { contains: name.contains };
  const types = filters.surgeryTypeId as { in?: unknown[] } | undefined;
  if (types?.in) where.surgeries = { some: { surgeryTypeId: { in: types.in } } };
  return where;
}
