import type { Int } from "../scalars";

/** A linked item inside `CreateItemInput`/`UpdateItemInput`: the same members but `linkedItems`. */
export type LinkedItemInput = {
  id?: Int;
  barcode?: string;
  name?: string;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  weightMeasures?: unknown;
  photo?: string | null;
  /** 0 when left empty. */
  score?: number;
  itemTypeId?: Int;
  sterilizationTypeId?: Int;
  arsenalTypeId?: Int;
};

export type CreateItemInput = LinkedItemInput & {
  linkedItems?: LinkedItemInput[];
};

export type UpdateItemInput = CreateItemInput & {
  id: Int;
};
