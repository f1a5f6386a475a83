import { keyExists, t } from "./t";

/** The key in the namespace, else the bare key, else the key itself; a fallback key stands in for an empty key. */
export function translateWithFallback(key: string | undefined | null, namespace: string, fallbackKey?: string): string {
  if (!key && fallbackKey) return t(`${namespace}:${fallbackKey}`);
  if (!key) return "";
  const namespaced = `${namespace}:${key}`;
  if (keyExists(namespaced)) return t(namespaced);
  if (keyExists(key)) return t(key);
  return key;
}

/** "placeholder:selectType" with the article and the entity translated. */
export function selectTypePlaceholder(articleKey: string, entityKey: string): string {
  return t("placeholder:selectType", { article: t(articleKey), entity: t(entityKey) });
}

/** "a, b and c" in the page's language; "—" for none. */
export function joinList(texts: unknown[], separator = ", ", andKey = "common:and", emptyText = "—"): string {
  const entries = (texts ?? []).filter((text): text is string => typeof text === "string" && text.trim() !== "");
  if (entries.length === 0) return emptyText;
  if (entries.length === 1) return entries[0];
  const and = t(andKey);
  return `${entries.slice(0, -1).join(separator)} ${and} ${entries[entries.length - 1]}`;
}

const SINGLE_BRACES = /\{[^{}]*\}/g;

/** The "{name}" placeholders a template holds, or nothing when there are none. */
export function findPlaceholders(template: string): string[] | undefined {
  const found = template.match(SINGLE_BRACES);
  return found ?? undefined;
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** Replaces "{name}" (every single-brace placeholder without a name) by the value, then trims. */
export function fillPlaceholder(template: string, value?: unknown, name?: string): string {
  if (value === undefined) return template.trim();
  const pattern = name ? new RegExp(`\\{${escapeRegExp(name)}\\}`, "g") : SINGLE_BRACES;
  return template.replace(pattern, () => String(value)).trim();
}
