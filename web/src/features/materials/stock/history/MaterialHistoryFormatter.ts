import { format, isValid, parseISO } from "date-fns";
import type { MaterialHistory } from "../../../../api/fragments/materials";
import { keyExists, t } from "../../../../app/i18n/t";
import { currentDateLocale } from "../../../../ui/helpers/dates";
import { materialEntityKey } from "../../../../ui/helpers/materials";

export interface HistoryPair {
  label: string;
  value: string;
}

type Data = Record<string, unknown>;

const isObject = (value: unknown): value is Data => value !== null && typeof value === "object" && !Array.isArray(value);
const translated = (text: string) => (keyExists(text) ? t(text) : text);
const PLACEHOLDER = /\{([^{}]+)\}/g;

function displayValue(key: string, value: unknown): string {
  if (isObject(value) && key.includes("photo")) return String(value.url ?? "");
  if (Array.isArray(value)) {
    if (value.length === 0) return "";
    return value.map((element) => (isObject(element) ? String(element.name ?? element.label ?? "") : String(element))).join(", ");
  }
  if (isObject(value)) return String(value.name ?? value.label ?? "");
  if (typeof value === "string" && (key.toLowerCase().includes("date") || key.includes("At"))) {
    const date = parseISO(value);
    if (isValid(date)) return format(date, "P - HH:mm", { locale: currentDateLocale() });
  }
  if (value === null || value === undefined) return "";
  return translated(String(value));
}

/** The sentence and the label and value pairs a material history record shows. */
export class MaterialHistoryFormatter {
  /** The type's template filled from the record; bold values come as `<b>` markup. */
  static getDescription(history: Pick<MaterialHistory, "historyType" | "material" | "newData"> | null | undefined): string {
    const template = history?.historyType?.description;
    if (!template) return "";
    let text = template.replaceAll("{name}", "").trim();
    if (history?.material?.materialType) text = text.replaceAll("{entity}", materialEntityKey(history.material));
    const newData = isObject(history?.newData) ? history.newData : {};
    return text.replace(PLACEHOLDER, (placeholder, key: string) => {
      if (!(key in newData)) return placeholder;
      const value = newData[key];
      if (typeof value === "string") return `<b>${translated(value.toLowerCase()).toUpperCase()}</b>`;
      if (isObject(value) && value.name !== undefined && value.name !== null) return `<b>${String(value.name)}</b>`;
      return placeholder;
    });
  }

  static getHistoryData(data: unknown, historyTypeCode?: string | null): HistoryPair[] {
    const source = isObject(data) && "data" in data && isObject(data.data) ? data.data : isObject(data) ? data : {};
    const pairs: HistoryPair[] = [];
    for (const [key, value] of Object.entries(source)) {
      if (historyTypeCode === "EQUIPMENT" && isObject(value)) {
        for (const [field, inner] of Object.entries(value)) if (field !== "id") pairs.push({ label: field, value: displayValue(field, inner) });
        continue;
      }
      const dropped = key === "material" || (key.includes("Id") && key.replace("Id", "") in source);
      if (!dropped) pairs.push({ label: key, value: displayValue(key, value) });
    }
    return pairs.filter((pair) => pair.label);
  }
}
