import type { FormAction } from "./FormAction";

/** A stored draft: the form's values (or their conversion) and the highest wizard step reached. */
export type FormDraft = Record<string, unknown> & { draftStep?: number };

/** "<action>.<id>" when the route has an id, else the action alone. */
export function draftKey(action: FormAction, routeId?: string | null): string {
  return routeId ? `${action}.${routeId}` : String(action);
}

function isBlank(value: unknown): boolean {
  return value === undefined || value === null || value === "" || (Array.isArray(value) && value.length === 0);
}

/**
 * Whether values deserve a draft: not empty and not the defaults. A field the defaults
 * do not name counts as a default while it is blank (fields register themselves empty).
 */
export function isWorthADraft(values: unknown, defaultValues: unknown): boolean {
  if (values === null || typeof values !== "object" || Object.keys(values).length === 0) return false;
  const defaults = (defaultValues ?? {}) as Record<string, unknown>;
  const compared = Object.fromEntries(Object.entries(values as Record<string, unknown>).filter(([name, value]) => name in defaults || !isBlank(value)));
  return stableJson(compared) !== stableJson(defaults);
}

/** A stored record counts as a draft only when it has members. */
export function isDraft(record: unknown): record is FormDraft {
  return record !== null && typeof record === "object" && !Array.isArray(record) && Object.keys(record).length > 0;
}

/** JSON text with object members in name order, so equal values give equal texts. */
export function stableJson(value: unknown): string {
  return JSON.stringify(value, (_name, member: unknown) =>
    member !== null && typeof member === "object" && !Array.isArray(member)
      ? Object.fromEntries(Object.entries(member as Record<string, unknown>).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)))
      : member,
  );
}
