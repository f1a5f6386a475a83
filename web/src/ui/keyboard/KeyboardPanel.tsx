import { Box } from "@chakra-ui/react";
import { lazy, Suspense, useState } from "react";
import { createPortal } from "react-dom";
import type { OnScreenKeyboardState } from "./useOnScreenKeyboard";

// The keyboard library is a quarter of a megabyte: it loads when a field is first focused, after the first paint.
const OnScreenKeyboard = lazy(() => import("./OnScreenKeyboard"));

export interface KeyboardPanelProps {
  keyboard: OnScreenKeyboardState;
  onEnter: () => void;
}

/**
 * The keyboard's place at the bottom edge: slid out of sight while closed; once opened, never
 * unmounted. It is drawn in the layer of the focused field, so a dialog's fields get a keyboard over
 * that dialog.
 */
export function KeyboardPanel({ keyboard, onEnter }: KeyboardPanelProps) {
  const [opened, setOpened] = useState(false);
  if (keyboard.isKeyboardOpen && !opened) setOpened(true);
  const panel = (
    <Box
      position="fixed"
      left="0"
      right="0"
      w="full"
      // In a dialog's layer it only has to lie over that dialog's content, whatever its level.
      zIndex={keyboard.layer ? "max" : 50}
      bottom={keyboard.isKeyboardOpen ? "0" : "-18rem"}
      transition="bottom 0.5s"
      h="18rem"
      bg="gray.100"
      data-testid="keyboard-panel"
      data-open={keyboard.isKeyboardOpen ? "true" : "false"}
      aria-hidden={!keyboard.isKeyboardOpen}
      // A dialog's layer may let presses through to what lies beneath it; the keys take them.
      pointerEvents="auto"
    >
      {opened && (
        <Suspense fallback={null}>
          <OnScreenKeyboard
            layout={keyboard.currentLayout}
            opening={keyboard.opening}
            handleKey={keyboard.handleKey}
            handleClose={keyboard.handleCloseKey}
            handleEnter={onEnter}
            handleKeyPress={keyboard.handleKeyPress}
          />
        </Suspense>
      )}
    </Box>
  );
  return keyboard.layer ? createPortal(panel, keyboard.layer) : panel;
}
