import type { ButtonProps } from "@chakra-ui/react";
import { ActionButton } from "../buttons/ActionButton";
import { useFinishingRule } from "./finishingRule";

/**
 * A form's submit button that is its finishing rule too: while it is greyed (disabled, or busy
 * sending), the keyboard's Enter and a scanner's Enter finish nothing either.
 */
export function FinishButton({ disabled, loading, ...props }: Omit<ButtonProps, "type">) {
  useFinishingRule({ refused: !!disabled || !!loading });
  return <ActionButton type="submit" disabled={disabled} loading={loading} {...props} />;
}
