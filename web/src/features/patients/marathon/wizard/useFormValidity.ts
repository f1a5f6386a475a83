import { useEffect, useState } from "react";
import type { AnyObjectSchema } from "yup";
import { useFormContext } from "../../../../ui/form/formContext";

/** Validates the form once when the step mounts (its messages show), then follows whether its values pass the schema. */
export function useFormValidity(schema: AnyObjectSchema): boolean {
  const { form } = useFormContext();
  const values = form.watch();
  const [valid, setValid] = useState(false);
  useEffect(() => {
    void form.trigger();
  }, [form]);
  const json = JSON.stringify(values);
  useEffect(() => {
    let current = true;
    void schema.isValid(values).then((result) => current && setValid(result));
    return () => {
      current = false;
    };
    // The values are compared by their content: watch() gives a new object each render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [json, schema]);
  return valid;
}
