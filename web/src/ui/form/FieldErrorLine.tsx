import { Field, type FieldErrorTextProps } from "@chakra-ui/react";

/** A field's error message on one line under the field, in the room the field's bottom margin keeps for it. */
export function FieldErrorLine(props: FieldErrorTextProps) {
  return <Field.ErrorText position="absolute" bottom="-1.25rem" ml="2" fontSize={{ base: "md", lg: "xl" }} {...props} />;
}
