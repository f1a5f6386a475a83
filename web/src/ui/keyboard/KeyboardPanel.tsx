import { Box } from "@chakra-ui/react";
import { lazy, Suspense } from "react";
import type { OnScreenKeyboardState } from "./useOnScreenKeyboard";

const OnScreenKeyboard = lazy(() => import("./OnScreenKeyboard"));

export interface KeyboardPanelProps {
  keyboard: OnScreenKeyboardState;
  onEnter: () => void;
}

/** The keyboard's place at the bottom edge: slid out of sight while closed, never unmounted. */
export function KeyboardPanel({ keyboard, onEnter }: KeyboardPanelProps) {
  return (
    <Box
      position="fixed"
      left="0"
      right="0"
      w="full"
      zIndex={50}
      bottom={keyboard.isKeyboardOpen ? "0" : "-18rem"}
      transition="bottom 0.5s"
      h="18rem"
      bg="gray.100"
      data-testid="keyboard-panel"
      data-open={keyboard.isKeyboardOpen ? "true" : "false"}
      aria-hidden={!keyboard.isKeyboardOpen}
    >
      <Suspense fallback={null}>
        <OnScreenKeyboard
          inputName={keyboard.focusedFieldName}
          layout={keyboard.currentLayout}
          defaultValue={keyboard.defaultValue}
          handleChange={keyboard.handleChange}
          handleClose={keyboard.closeKeyboard}
          handleEnter={onEnter}
          handleKeyPress={keyboard.handleKeyPress}
        />
      </Suspense>
    </Box>
  );
}
