import { Box, Input, Text, Textarea, type InputProps } from "@chakra-ui/react";
import { t } from "../../app/i18n/t";
import { FormField, type FieldFrameProps } from "./FormField";
import { digitsOnlyInput } from "./inputHelpers";

export const DEFAULT_MAX_LENGTH = 70;

type FrameProps = FieldFrameProps & Record<string, unknown>;

export interface TextFieldProps extends FrameProps {
  type?: string;
  maxLength?: number;
  showMaxLengthInfo?: boolean;
  disabled?: boolean;
  readOnly?: boolean;
  placeholder?: string;
  width?: InputProps["width"];
  onInput?: InputProps["onInput"];
}

/** The height of a framed text input, the same on every screen. */
export const TEXT_INPUT_SIZE = { py: { base: 8, md: 10, lg: 12, xl: 8 }, h: "auto" } as const;

function MaxLengthNote({ length }: { length: number }) {
  return (
    <Text textAlign="right" fontSize="sm" color="gray.500" mt="-3" mb="3">
      {t("validation:maxLength", { length })}
    </Text>
  );
}

/** A framed text input shown in capitals; the value keeps what was typed. */
export function TextField({ type = "text", maxLength = DEFAULT_MAX_LENGTH, showMaxLengthInfo, width, ...props }: TextFieldProps) {
  return (
    <Box w={width ?? "full"}>
      <FormField maxLength={maxLength} {...props}>
        <Input type={type} textTransform="uppercase" {...TEXT_INPUT_SIZE} />
      </FormField>
      {showMaxLengthInfo && maxLength && !props.readOnly ? <MaxLengthNote length={maxLength} /> : null}
    </Box>
  );
}

/** A `TextField` that keeps only digits. */
export function DigitsField({ onInput, ...props }: TextFieldProps) {
  return (
    <TextField
      inputMode="numeric"
      onInput={(event) => {
        digitsOnlyInput(event);
        onInput?.(event);
      }}
      {...props}
    />
  );
}

export interface TextAreaFieldProps extends FrameProps {
  placeholder?: string;
  full?: boolean;
  rows?: number;
  maxLength?: number;
  readOnly?: boolean;
  disabled?: boolean;
  /** Shows the text as typed instead of in capitals. */
  keepCase?: boolean;
}

/** A framed text area shown in capitals, growing with its content unless `rows` is given. */
export function TextAreaField({ placeholder, full, rows, maxLength, labelProps, keepCase, ...props }: TextAreaFieldProps) {
  return (
    <Box w="full" h={full ? "full" : undefined}>
      <FormField maxLength={maxLength} labelProps={labelProps} height={full ? "full" : undefined} {...props}>
        <Textarea
          textTransform={keepCase ? "none" : "uppercase"}
          minH="16"
          maxH="72"
          py={{ base: 5, lg: 8, xl: 5 }}
          lineHeight="normal"
          resize="none"
          size="xl"
          rows={rows}
          autoresize={rows === undefined}
          placeholder={props.readOnly ? undefined : placeholder}
        />
      </FormField>
      {maxLength && !props.readOnly ? <MaxLengthNote length={maxLength} /> : null}
    </Box>
  );
}
