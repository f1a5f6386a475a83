import { Box } from "@chakra-ui/react";
import { lazy, Suspense, useState } from "react";
import type { OnScreenKeyboardState } from "./useOnScreenKeyboard";

// The keyboard library is a quarter of a megabyte: it loads when a field is first focused, after the first paint.
const OnScreenKeyboard = lazy(() => import("./OnScreenKeyboard"));

export interface KeyboardPanelProps {
  keyboard: OnScreenKeyboardState;
  onEnter: () => void;
}

/** The keyboard's place at the bottom edge: slid out of sight while closed; once opened, never unmounted. */
export function KeyboardPanel({ keyboard, onEnter }: KeyboardPanelProps) {
  const [opened, setOpened] = useState(false);
  if (keyboard.isKeyboardOpen && !opened) setOpened(true);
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
      {opened && (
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
      )}
    </Box>
  );
}
