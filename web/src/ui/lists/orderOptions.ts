import { t } from "../../app/i18n/t";

/** One entry of a list's order choice: its key, its text and the `orderBy` it sends. */
export interface OrderOption {
  value: string;
  label: string;
  query: Record<string, unknown>;
}

export type OrderOptions = Record<string, OrderOption>;

/** An order choice whose label, "placeholder:order:<value>", is read when shown, so it is in the language the page was set up with. */
export function orderOption(value: string, query: Record<string, unknown>): OrderOption {
  return {
    value,
    query,
    get label() {
      return t(`placeholder:order:${value}`);
    },
  };
}

export const DEFAULT_ORDER_OPTIONS: OrderOptions = {
  nameAsc: orderOption("nameAsc", { name: "asc" }),
  nameDesc: orderOption("nameDesc", { name: "desc" }),
  updatedAtAsc: orderOption("updatedAtAsc", { createdAt: "asc" }),
  updatedAtDesc: orderOption("updatedAtDesc", { createdAt: "desc" }),
};

export const DEFAULT_ORDER_BY: OrderOption = DEFAULT_ORDER_OPTIONS.updatedAtDesc;
