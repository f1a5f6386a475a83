/**
 * The scalar types of the back-end's schema as the page sees them, and the shapes that
 * every list and look-up document shares.
 */

/** GraphQL `Int`: record identifiers, counts, helpdesk codes. */
export type Int = number;
/** GraphQL `DateTime`: an ISO 8601 text. */
export type DateTime = string;
/** GraphQL `JSON`: any JSON value (filter objects, `reference`, `oldData`, `configs`, ...). */
export type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
/** A filter, order or include object of the back-end's filter language, sent as `JSON`. */
export type FilterObject = Record<string, unknown>;

/** `{ total, list }` of every paged operation. */
export interface Paged<T> {
  /** Records that match, ignoring the window. */
  total: Int;
  /** Records inside the requested window. */
  list: T[];
}

/** `$skip`, `$take`, `$where`, `$orderBy` of a list document. */
export type ListVariables = {
  skip?: Int;
  take?: Int;
  where?: FilterObject;
  orderBy?: FilterObject | FilterObject[];
};

/** The further filter objects some list documents declare. */
export type ExtendedListVariables = ListVariables & {
  include?: FilterObject;
  cursor?: FilterObject;
  select?: FilterObject;
  omit?: FilterObject;
};

/** A record look-up: the identifier from a route or the code just read; both optional. */
export type LookupVariables = {
  id?: Int;
  barcode?: string;
};

/** A deletion or a single-step action on a record. */
export type IdVariables = {
  id: Int;
};

/** The one input object of most mutations. */
export type InputVariables<T> = {
  input: T;
};

/** A short mutation confirmation. */
export interface IdRecord {
  id: Int;
}

export interface IdNameRecord {
  id: Int;
  name: string;
}
