import { Field, Text, type FieldLabelProps as KitFieldLabelProps } from "@chakra-ui/react";
import { translateWithFallback } from "../../app/i18n/translate";

export interface FieldLabelProps extends KitFieldLabelProps {
  label: string;
  required?: boolean;
}

/** The label text of a field: "label:<label>" translated (a ready text shows unchanged). */
export function fieldLabelText(label: string): string {
  return translateWithFallback(label, "label");
}

/** A field's label row: the label, a colon and a small red star when required. */
export function FieldLabel({ label, required, ...props }: FieldLabelProps) {
  return (
    <Field.Label ml="2" mb={{ base: 2, lg: 4, xl: 2 }} fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }} fontWeight="normal" {...props}>
      {fieldLabelText(label)}:
      {required ? (
        <Text as="span" color="red.500" fontSize="sm" data-testid="required-mark" aria-hidden="true">
          *
        </Text>
      ) : null}
    </Field.Label>
  );
}
