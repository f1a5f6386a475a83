import { number, object, string, type AnyObjectSchema, type ObjectShape, type Schema } from "yup";
import { t } from "../../app/i18n/t";

/** "location_2" → "location": a trailing "_" and digit do not change the label. */
export function labelNameOf(fieldName: string): string {
  return fieldName.replace(/_\d$/, "");
}

/** An object schema whose fields carry the label text of "label:<field name>". */
export function schemaWithLabels<S extends ObjectShape>(fields: S) {
  const labelled = Object.fromEntries(
    Object.entries(fields).map(([name, schema]) => [name, (schema as Schema).label(t(`label:${labelNameOf(name)}`))]),
  ) as unknown as S;
  return object(labelled);
}

/** A chosen option: a label and a numeric value, both required. */
export const optionSchema = object({
  label: string().required(),
  value: number().required(),
});

/** A copy of the object with only the schema's fields (and `id` unless told otherwise). */
export function pickSchemaFields<T extends Record<string, unknown>>(schema: AnyObjectSchema, value: T, keepId = true): Partial<T> {
  const names = new Set(Object.keys(schema.fields));
  if (keepId) names.add("id");
  return Object.fromEntries(Object.entries(value ?? {}).filter(([name]) => names.has(name))) as Partial<T>;
}
