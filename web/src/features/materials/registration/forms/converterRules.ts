import type { OptionValue } from "./formValues";

/** The score sent: the form's number when set and not 0 or empty, else 0. */
export function scoreOf(score: unknown): number {
  if (score === undefined || score === null || score === "" || score === 0) return 0;
  const value = Number(score);
  return Number.isFinite(value) ? value : 0;
}

/** An option's value as an id; absent without an option. */
export function optionId(option: OptionValue): number | undefined {
  if (!option || option.value === undefined || option.value === null || option.value === "") return undefined;
  return Number(option.value);
}

/** A copy without the named members. */
export function omit<T extends Record<string, unknown>>(values: T | null | undefined, names: readonly string[]): Record<string, unknown> {
  const dropped = new Set(names);
  return Object.fromEntries(Object.entries(values ?? {}).filter(([name]) => !dropped.has(name)));
}

/** A copy without the members whose value is undefined, as the wire would carry it. */
export function withoutUndefined<T extends Record<string, unknown>>(values: T): T {
  return Object.fromEntries(Object.entries(values).filter(([, value]) => value !== undefined)) as T;
}
