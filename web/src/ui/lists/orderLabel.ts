import { keyExists, t } from "../../app/i18n/t";
import type { OrderOption } from "./orderOptions";

/** The text of a chosen order: "placeholder:order:<key>" when it exists, else "label:<key>". */
export function orderLabelText(option: OrderOption): string {
  const key = `placeholder:order:${option.value}`;
  return keyExists(key) ? t(key) : t(`label:${option.value}`);
}
