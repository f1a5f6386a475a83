/** Small text and value helpers shared by every screen. */

/** "KIT_ITEM" → "kitItem", "external-material" → "externalMaterial". */
export function toCamelCase<T>(value: T): T | string {
  if (typeof value !== "string" || value === "") return value;
  return value.toLowerCase().replace(/[-_]([a-z0-9])/g, (_, c: string) => c.toUpperCase());
}

export function toKebabCase(value: string): string {
  return value.replace(/\s/g, "-").toLowerCase();
}

export function snakeToKebab(value: string): string {
  return value.replace(/_/g, "-").toLowerCase();
}

export function containsText(text?: string | null, search?: string | null): boolean {
  if (!text || !search || text.trim() === "" || search.trim() === "") return false;
  return text.trim().toLowerCase().includes(search.trim().toLowerCase());
}

export function isBase64Image(value: unknown): boolean {
  if (typeof value !== "string") return false;
  try {
    const body = value.replace(/^data:image\/[^;]+;base64,/, "");
    if (!/^[A-Za-z0-9+/=]+$/.test(body)) return false;
    atob(body);
    return true;
  } catch {
    return false;
  }
}

export function isEmptyObject(value: object | null | undefined): boolean {
  return !value || Object.keys(value).length === 0;
}

export function isNotEmptyObject(value: object | null | undefined): boolean {
  return !isEmptyObject(value);
}

export function firstKey(value: object): string | undefined {
  return Object.keys(value)[0];
}

export function isJsonEqual(a: unknown = {}, b: unknown = {}): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

export function sortByNumericKey<T extends Record<string, unknown>>(list: T[] | null | undefined, key: keyof T): T[] {
  if (!list || list.length === 0) return [];
  return list.sort((a, b) => Number(a[key]) - Number(b[key]));
}

export interface RecentSelection {
  itemIndex?: number;
  itemId?: number | string;
  selectedAt: string | number | Date;
}

/** Selected entries first (newest selection first), then the others in their order. */
export function orderByRecentSelection<T extends { id?: number | string }>(list: T[], selections: RecentSelection[] = []): T[] {
  if (!Array.isArray(list)) return [];
  const picked: { index: number; at: number }[] = [];
  for (const selection of selections ?? []) {
    const index = selection.itemIndex !== undefined ? selection.itemIndex : list.findIndex((entry) => entry?.id === selection.itemId);
    if (index < 0 || index >= list.length || picked.some((p) => p.index === index)) continue;
    picked.push({ index, at: new Date(selection.selectedAt).getTime() });
  }
  picked.sort((a, b) => b.at - a.at);
  const chosen = new Set(picked.map((p) => p.index));
  return [...picked.map((p) => list[p.index]), ...list.filter((_, i) => !chosen.has(i))];
}

export function toArray<T>(value: T | T[] | null | undefined | false | 0 | ""): T[] {
  if (Array.isArray(value)) return value;
  if (!value) return [];
  return [value];
}

export function toIds<T extends { id: unknown }>(list: T[]): T["id"][] {
  return (list ?? []).map((record) => record.id);
}
