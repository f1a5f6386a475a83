import { Box, Dialog, Flex } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { BackIconButton, CloseIconButton } from "../buttons/IconButtons";

export interface DialogHeaderProps {
  noBackIcon?: boolean;
  noCloseIcon?: boolean;
  disabledBackButton?: boolean;
  onBack?: () => void;
  onClose?: () => void;
  onCloseFromIcon?: () => void;
  /** The close icon only runs its handler and leaves the dialog open (a dialog with inner views). */
  closeIconKeepsOpen?: boolean;
  hideHeader?: boolean;
}

/** Header row of a dialog: the back icon and the close icon; both close the dialog they sit in. */
export function DialogHeader({
  noBackIcon,
  noCloseIcon,
  disabledBackButton,
  onBack,
  onClose,
  onCloseFromIcon,
  closeIconKeepsOpen,
  hideHeader,
}: DialogHeaderProps) {
  if (noCloseIcon && noBackIcon && !onBack) return null;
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
      {noCloseIcon ? null : (
        <CloseIcon keepsOpen={closeIconKeepsOpen}>
          <CloseIconButton size="sm" onClick={() => (onCloseFromIcon ?? onClose)?.()} />
        </CloseIcon>
      )}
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
