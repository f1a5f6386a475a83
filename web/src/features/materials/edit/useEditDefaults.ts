import { useEffect, useState } from "react";

/**
 * The form defaults of a record being edited: converted once the record has arrived. Nothing
 * while it loads; `notFound` once the load has finished without a record (a failed load is no missing record).
 */
export function useEditDefaults<TRecord, TValues>(
  query: { data?: TRecord | null; isFetched: boolean; isFetching: boolean; isError: boolean },
  convert: (record: TRecord) => Promise<TValues>,
) {
  const [defaults, setDefaults] = useState<TValues>();
  const { data } = query;
  useEffect(() => {
    if (!data) return;
    let current = true;
    void convert(data).then((values) => current && setDefaults(values));
    return () => {
      current = false;
    };
    // A new record is converted again; the converter is a fixed function.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [data]);
  return { defaults, notFound: query.isFetched && !query.isFetching && !query.isError && !data };
}

/** The route's id as a positive whole number, or undefined. */
export function routeId(id: string | undefined): number | undefined {
  const value = Number(id);
  return Number.isInteger(value) && value > 0 ? value : undefined;
}
