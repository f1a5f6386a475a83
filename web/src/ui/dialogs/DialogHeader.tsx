import { Box, Dialog, Flex } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { BackIconButton, CloseIconButton } from "../buttons/IconButtons";

export interface DialogHeaderProps {
  noBackIcon?: boolean;
  disabledBackButton?: boolean;
  onBack?: () => void;
  /**
   * What the close icon runs; the icon is drawn only with it. A dialog closed without the
   * handler its screen waits on would leave that screen stuck behind it.
   */
  onCloseIcon?: () => void;
  /** The close icon only runs its handler and leaves the dialog open (a dialog with inner views). */
  closeIconKeepsOpen?: boolean;
  hideHeader?: boolean;
}

/** Header row of a dialog: the back icon and the close icon; both close the dialog they sit in. */
export function DialogHeader({ noBackIcon, disabledBackButton, onBack, onCloseIcon, closeIconKeepsOpen, hideHeader }: DialogHeaderProps) {
  if (!onCloseIcon && noBackIcon && !onBack) return null;
  const showBack = !!onBack && !noBackIcon;
  const band = hideHeader ? { position: "absolute" as const, left: "0.75rem", top: { base: "-14.65rem", xl: "-15.37rem" }, right: "0", zIndex: 10 } : {};
  return (
    <Flex minH="12" mx="4" align="center" position="relative" color="black" {...band}>
      {showBack ? (
        <Dialog.CloseTrigger asChild position="static" insetEnd="auto" top="auto">
          <BackIconButton iconSize={{ base: 10, lg: 14, xl: 8 }} disabled={disabledBackButton} onClick={() => onBack?.()} />
        </Dialog.CloseTrigger>
      ) : (
        <Box />
      )}
      {onCloseIcon ? (
        <CloseIcon keepsOpen={closeIconKeepsOpen}>
          <CloseIconButton size="sm" onClick={onCloseIcon} />
        </CloseIcon>
      ) : null}
    </Flex>
  );
}

/** The close icon's place; inside the dialog's close trigger unless it only runs its handler. */
function CloseIcon({ keepsOpen, children }: { keepsOpen?: boolean; children: ReactNode }) {
  const place = { top: "1.25rem", insetEnd: "1.25rem", zIndex: "10" };
  if (keepsOpen)
    return (
      <Box position="absolute" {...place}>
        {children}
      </Box>
    );
  return (
    <Dialog.CloseTrigger asChild {...place}>
      {children}
    </Dialog.CloseTrigger>
  );
}
