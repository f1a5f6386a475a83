import i18next from "i18next";
import { capitalize, lowerFirst } from "./letterCase";

const LOOKUP_NAMESPACES = ["common", "entity", "label"] as const;
const DEFAULT_FORMAT = /^default:(.*)$/;

function isEmptyValue(value: unknown): boolean {
  return value === undefined || value === null || value === false || value === "";
}

/**
 * Replaces a value by its translation when it is itself a whole key ("common:qrCode"), then when
 * "namespace:value" (or with a lower-case first letter) is a key.
 */
function translateValue(text: string): string {
  let value = text.includes(":") && i18next.exists(text) ? String(i18next.t(text)) : text;
  for (const namespace of LOOKUP_NAMESPACES) {
    const asKey = `${namespace}:${value}`;
    if (i18next.exists(asKey)) value = String(i18next.t(asKey));
    const lowered = `${namespace}:${lowerFirst(value)}`;
    if (i18next.exists(lowered)) value = String(i18next.t(lowered));
  }
  return value;
}

/**
 * The formatter every inserted value passes through, with or without a format:
 * empty values give "" (or the word of "default:<word>"), others are looked up as keys
 * of `common`, `entity` and `label`, then "upper", "lower" or "capitalize" apply.
 */
export function formatInterpolation(value: unknown, format?: string): string {
  const defaultWord = format ? DEFAULT_FORMAT.exec(format.trim())?.[1]?.trim() : undefined;
  if (isEmptyValue(value)) return defaultWord ?? "";
  const text = translateValue(typeof value === "string" ? value : String(value));
  switch (format?.trim()) {
    case "upper":
      return text.toUpperCase();
    case "lower":
      return text.toLowerCase();
    case "capitalize":
      return capitalize(text);
    default:
      return text;
  }
}
