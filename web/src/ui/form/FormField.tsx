import { Field, type FieldRootProps } from "@chakra-ui/react";
import { cloneElement, isValidElement, type FocusEvent, type MouseEvent, type ReactElement, type ReactNode, type SyntheticEvent } from "react";
import { useController, type FieldError } from "react-hook-form";
import { isAndroidPlatform } from "../../app/native";
import { layoutForInput, type KeyboardLayout } from "../keyboard/layouts";
import { FieldErrorLine } from "./FieldErrorLine";
import { FieldLabel } from "./FieldLabel";
import { isEditableElement } from "./inputHelpers";
import { useFormContext } from "./formContext";

type StyleProps = Record<string, unknown>;

/** A field's value function: what the form keeps of the text its input shows after a change. */
export type FieldValueFunction = (text: string) => string;

/** The frame's own settings (field types pass them on). */
export interface FieldFrameProps {
  name: string;
  label?: string;
  required?: boolean;
  noLabel?: boolean;
  noStyle?: boolean;
  noRender?: boolean;
  shouldFocusError?: boolean;
  labelProps?: StyleProps;
  errorFieldProps?: StyleProps;
  height?: FieldRootProps["height"];
  noKeyboard?: boolean;
  keyboardLayout?: KeyboardLayout;
  handleValue?: FieldValueFunction;
}

export interface FormFieldProps extends FieldFrameProps {
  children: ReactElement<Record<string, unknown>>;
  /** Other props go to the input. */
  [prop: string]: unknown;
}

/** The look every framed input shares. */
export const FIELD_INPUT_STYLE: StyleProps = {
  px: 3,
  py: { base: 8, xl: 5 },
  borderRadius: "2xl",
  fontSize: { base: "2xl", lg: "3xl", xl: "xl" },
  borderWidth: "0",
  outline: "none",
  boxShadow: "0 0 0 1px var(--chakra-colors-gray-400)",
  _focus: { boxShadow: "0 0 0 2px var(--chakra-colors-primary-100)" },
  _invalid: { boxShadow: "0 0 0 2px var(--chakra-colors-red-500)" },
};

/** The field's error message text, whatever shape the schema gave it. */
export function errorText(error: FieldError | undefined): string | undefined {
  if (!error) return undefined;
  if (typeof error.message === "string" && error.message !== "") return error.message;
  const nested = Object.values(error).find((entry) => entry && typeof entry === "object" && "message" in entry) as FieldError | undefined;
  return typeof nested?.message === "string" ? nested.message : undefined;
}

/** Whether a field of the form shows its error now. */
export function useFieldError(name: string, fieldSwitch = true): { message?: string; inError: boolean } {
  const { form, shouldFocusError } = useFormContext();
  const state = form.getFieldState(name, form.formState);
  const error = state.error ?? (form.formState.errors[name] as FieldError | undefined);
  const message = errorText(error);
  return { message, inError: !!error && shouldFocusError && fieldSwitch };
}

/**
 * Opens the on-screen keyboard when the field's input gets the focus or a tap, unless it opts out:
 * a tap after the keyboard's "Fechar" finds the focus still in the field, and opens it again. The
 * layout is the field's own, else the one its input's content needs.
 */
export function useKeyboardOpener(name: string, noKeyboard?: boolean, layout?: KeyboardLayout) {
  const { focusField } = useFormContext();
  return (event: SyntheticEvent<HTMLElement>) => {
    const target = event.target as HTMLInputElement;
    if (noKeyboard || target.readOnly || target.disabled) return;
    // A tap on a button beside the input (a password's eye) is not a tap on the input.
    if (event.type === "click" && !isEditableElement(target)) return;
    focusField(name, layoutForInput(layout, target.type, target.inputMode));
  };
}

/** The labelled frame of one input, bound to the form by name. */
export function FormField({
  name,
  label,
  required = true,
  noLabel,
  noStyle,
  noRender,
  shouldFocusError: fieldSwitch = true,
  labelProps,
  errorFieldProps,
  height,
  noKeyboard,
  keyboardLayout,
  handleValue,
  children,
  ...rest
}: FormFieldProps) {
  const { form } = useFormContext();
  const { field } = useController({ name, control: form.control, defaultValue: "" as never });
  const { message, inError } = useFieldError(name, fieldSwitch);
  const openKeyboard = useKeyboardOpener(name, noKeyboard, keyboardLayout);
  const maxLength = typeof rest.maxLength === "number" ? rest.maxLength : undefined;

  let input: ReactElement | null = children;
  if (!noRender && isValidElement(children)) {
    const childProps = children.props;
    // Whatever types the text (a key of either keyboard, a paste), the form keeps it through the field's value function.
    const valueOf = (event: { target: { value: string } }) => (handleValue ? handleValue(String(event.target.value ?? "")) : event);
    const onAndroidCut =
      isAndroidPlatform() && maxLength !== undefined
        ? {
            onChange: (event: { target: { value: string } }) =>
              field.onChange(valueOf({ target: { value: String(event.target.value ?? "").slice(0, maxLength) } })),
          }
        : {};
    const childOnFocus = childProps.onFocus as ((event: FocusEvent<HTMLElement>) => void) | undefined;
    const childOnClick = childProps.onClick as ((event: MouseEvent<HTMLElement>) => void) | undefined;
    input = cloneElement(children, {
      ...(noStyle ? {} : FIELD_INPUT_STYLE),
      value: field.value ?? "",
      onChange: (event: { target: { value: string } }) => field.onChange(valueOf(event)),
      onBlur: field.onBlur,
      name: field.name,
      ref: field.ref,
      ...childProps,
      ...rest,
      ...onAndroidCut,
      onFocus: (event: FocusEvent<HTMLElement>) => {
        openKeyboard(event);
        childOnFocus?.(event);
      },
      onClick: (event: MouseEvent<HTMLElement>) => {
        openKeyboard(event);
        childOnClick?.(event);
      },
    });
  }

  return (
    <FieldFrame
      label={noLabel || noRender ? undefined : (label ?? name)}
      required={required}
      inError={inError}
      message={message}
      height={height}
      labelProps={labelProps}
      errorFieldProps={errorFieldProps}
    >
      {input}
    </FieldFrame>
  );
}

export interface FieldFrameLookProps {
  label?: string;
  required?: boolean;
  inError: boolean;
  message?: string;
  height?: FieldRootProps["height"];
  labelProps?: StyleProps;
  errorFieldProps?: StyleProps;
  children: ReactNode;
}

/**
 * A field type's props split in two: the frame's look (label row, error line, height) and what
 * goes on to its input; the form-binding settings are left out of both.
 */
export function splitFrameProps<P extends FieldFrameProps>(props: P, inError: boolean, message: string | undefined) {
  const {
    name,
    label,
    required,
    noLabel,
    noStyle,
    noRender,
    shouldFocusError,
    labelProps,
    errorFieldProps,
    height,
    noKeyboard,
    keyboardLayout,
    handleValue,
    ...input
  } = props;
  const frame: Omit<FieldFrameLookProps, "children"> = {
    label: noLabel ? undefined : (label ?? name),
    required,
    inError,
    message,
    height,
    labelProps,
    errorFieldProps,
  };
  return { frame, input: input as Record<string, unknown> };
}

/** The frame's look alone: the label row, the input and the error message under it. */
export function FieldFrame({ label, required = true, inError, message, height, labelProps, errorFieldProps, children }: FieldFrameLookProps) {
  return (
    // The scroll margin keeps the error line, or a length note under the frame, in sight when the
    // frame is scrolled clear of the keyboard. The error line (one 1rem line) sits within the bottom
    // margin, clear of the next field's label.
    <Field.Root position="relative" mb="5" w="full" invalid={inError} height={height} scrollMarginBottom="2rem">
      {label !== undefined ? <FieldLabel label={label} required={required} {...labelProps} /> : null}
      {children}
      {inError && message ? <FieldErrorLine {...errorFieldProps}>{message}</FieldErrorLine> : null}
    </Field.Root>
  );
}
