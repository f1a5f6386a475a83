import type { DocumentNode } from "graphql";
import { useEffect, useMemo } from "react";
import { useGqlQuery, type Variables } from "../../api/client";
import { getTotemConfigValue } from "../../app/config/totemConfigStore";
import { t } from "../../app/i18n/t";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import type { Option } from "../form/options";
import { KitSelect } from "./selectParts";
import { useSelectBinding } from "./useSelectBinding";

type ListRecord = { id: number | string; name: string; [member: string]: unknown };

/** Records of a list query as options, sorted by label in the browser's locale. */
export function recordsToOptions(records: ListRecord[] | null | undefined): Option[] {
  return (records ?? [])
    .filter((record) => record && typeof record === "object")
    .map((record) => ({ ...record, label: record.name, value: record.id }))
    .sort((a, b) => String(a.label).localeCompare(String(b.label)));
}

export interface QuerySelectFieldProps {
  query: DocumentNode;
  params?: Variables;
  name: string;
  label?: string;
  placeholder?: string;
  required?: boolean;
  multiple?: boolean;
  disabled?: boolean;
  shouldFocusError?: boolean;
  serverAddress?: string;
  onLoadOptions?: (options: Option[]) => void;
}

const NO_OPTIONS: Option[] = [];

/** A select whose options come from a back-end list, asked only when a server address is known. */
export function QuerySelectField({
  query,
  params,
  name,
  label,
  placeholder,
  required = true,
  multiple = false,
  disabled = false,
  shouldFocusError = true,
  serverAddress,
  onLoadOptions,
}: QuerySelectFieldProps) {
  // A given address, even an empty one, is the only one asked: its list is cached apart, so a list
  // of another server is never offered for it.
  const address = serverAddress ?? getTotemConfigValue("serverAddress");
  const request = useGqlQuery<ListRecord[]>(
    query,
    params,
    { enabled: !!address, ...(serverAddress !== undefined ? { queryKey: [query, params, serverAddress] } : {}) },
    serverAddress || undefined,
  );
  const binding = useSelectBinding(name, multiple, shouldFocusError);
  // A list that cannot be loaded offers nothing, not what an earlier answer held.
  const options = useMemo(() => (request.data && !request.isError ? recordsToOptions(request.data) : NO_OPTIONS), [request.data, request.isError]);
  const loading = !!address && request.isFetching && !request.data;

  useEffect(() => {
    onLoadOptions?.(loading ? NO_OPTIONS : options);
  }, [options, loading]); // eslint-disable-line react-hooks/exhaustive-deps

  const { form } = binding;
  useEffect(() => {
    const current = form.getValues(name);
    const empty = current === undefined || current === null || current === "" || (Array.isArray(current) && current.length === 0);
    if (options.length === 1 && empty) form.setValue(name, multiple ? [options[0]] : options[0], DEFAULT_SET_VALUE_OPTIONS);
  }, [options]); // eslint-disable-line react-hooks/exhaustive-deps

  return (
    <KitSelect
      name={name}
      label={label ?? name}
      required={required}
      placeholder={placeholder}
      options={options}
      value={binding.value}
      multiple={multiple}
      disabled={disabled}
      loading={loading}
      failureText={request.isError ? t("error:fetchSelectionItems") : undefined}
      inError={binding.inError}
      errorMessage={binding.message}
      onBlur={binding.onBlur}
      onChoose={binding.choose}
    />
  );
}
