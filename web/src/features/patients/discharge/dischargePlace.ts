import type { TotemConfig } from "../../../app/config/totemConfig";

/** Where the term is signed: the installation's own setting, with the place it always read before. */
export const DEFAULT_DISCHARGE_PLACE = "São Paulo";

export function dischargePlace(config: TotemConfig | undefined): string {
  const place = config?.dischargePlace;
  return typeof place === "string" && place.trim() ? place.trim() : DEFAULT_DISCHARGE_PLACE;
}
