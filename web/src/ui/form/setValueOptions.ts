import type { FieldValues, SetValueConfig, UseFormReturn } from "react-hook-form";

/** Options that mark a set value as changed and validate it. */
export const DEFAULT_SET_VALUE_OPTIONS: SetValueConfig = { shouldDirty: true, shouldValidate: true };

const PATCHED = Symbol("setValueMarksDirty");

/** Makes the form's setter mark fields dirty unless the caller says otherwise (once per form). */
export function markDirtyByDefault<T extends FieldValues>(form: UseFormReturn<T>): UseFormReturn<T> {
  const patched = form as UseFormReturn<T> & { [PATCHED]?: boolean };
  if (patched[PATCHED]) return form;
  const original = form.setValue;
  form.setValue = ((name, value, options) => original(name, value, { shouldDirty: true, ...options })) as typeof form.setValue;
  patched[PATCHED] = true;
  return form;
}

/** Sets every entry of the object into the form. */
export function setFormValues<T extends FieldValues>(form: UseFormReturn<T>, values: Record<string, unknown>, options?: SetValueConfig): void {
  for (const [name, value] of Object.entries(values)) form.setValue(name as never, value as never, options);
}
