import { IconButton, Input, type InputProps } from "@chakra-ui/react";
import { Eye, EyeOff } from "lucide-react";
import { forwardRef, useState } from "react";
import { InputGroup } from "../../../ui/layout/InputGroup";

export interface PasswordInputProps extends Omit<InputProps, "type"> {
  defaultVisible?: boolean;
  visible?: boolean;
  onVisibleChange?: (visible: boolean) => void;
}

/** A password input with a button at its end that shows or hides the text. */
export const PasswordInput = forwardRef<HTMLInputElement, PasswordInputProps>(function PasswordInput(
  { defaultVisible = false, visible, onVisibleChange, disabled, ...inputProps },
  ref,
) {
  const [ownVisible, setOwnVisible] = useState(defaultVisible);
  const shown = visible ?? ownVisible;
  const toggle = () => {
    if (disabled) return;
    setOwnVisible(!shown);
    onVisibleChange?.(!shown);
  };
  return (
    <InputGroup
      endElement={
        <IconButton
          aria-label="Toggle password visibility"
          variant="plain"
          aspectRatio="square"
          h="full"
          tabIndex={-1}
          disabled={disabled}
          data-testid="password-toggle"
          onPointerDown={(event) => {
            if (event.button !== 0) return;
            // The press keeps the focus in the input.
            event.preventDefault();
            toggle();
          }}
        >
          {shown ? <EyeOff /> : <Eye />}
        </IconButton>
      }
    >
      <Input ref={ref} type={shown ? "text" : "password"} disabled={disabled} {...inputProps} />
    </InputGroup>
  );
});
