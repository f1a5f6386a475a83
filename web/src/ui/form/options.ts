/** A choice of a select: the record's id as value, its name as label. */
export interface Option {
  label: string;
  value: number | string;
  [member: string]: unknown;
}

type NamedRecord = { id?: number | string | null; name?: string | null } | null | undefined;

export function toOption(record: NamedRecord): Option | null {
  if (!record) return null;
  return { value: record.id as number | string, label: record.name ?? "" };
}

export function toOptions(records: NamedRecord | NamedRecord[]): Option[] {
  if (!records) return [];
  const list = Array.isArray(records) ? records : [records];
  return list.map(toOption).filter((option): option is Option => option !== null);
}

/** The option's value as a number; 0 without an option or a value. */
export function optionToNumber(option: { value?: unknown } | null | undefined): number {
  const value = Number(option?.value);
  return option?.value === undefined || option?.value === null || option?.value === "" || Number.isNaN(value) ? 0 : value;
}
