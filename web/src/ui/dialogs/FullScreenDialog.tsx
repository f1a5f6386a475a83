import { Box, Dialog, Flex, Portal, type DialogRootProps } from "@chakra-ui/react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { translateWithFallback } from "../../app/i18n/translate";
import { ActionButton } from "../buttons/ActionButton";
import { FooterBar, FooterBarLayer, FooterCaption } from "../buttons/FooterBar";
import { OutlineButton } from "../buttons/OutlineButton";
import { LoadingSpinner } from "../LoadingSpinner";
import { useViewStartsAtTop } from "../layout/useViewStartsAtTop";
import { Logo } from "../Logo";
import { DialogHeader } from "./DialogHeader";
import { withFooterSlots } from "./footerSlots";

type StyleProps = Record<string, unknown>;

export interface FullScreenDialogProps extends Omit<DialogRootProps, "open" | "children"> {
  open?: boolean;
  onConfirm?: () => void;
  onClose?: () => void;
  /** What the close icon runs, else `onClose`; without either the dialog draws no close icon. */
  onCloseFromIcon?: () => void;
  closeIconKeepsOpen?: boolean;
  onBack?: () => void;
  confirmButtonLabel?: string;
  closeButtonLabel?: string;
  noConfirmButton?: boolean;
  noCloseButton?: boolean;
  noBackIcon?: boolean;
  noCloseIcon?: boolean;
  disabledConfirmButton?: boolean;
  disabledBackButton?: boolean;
  isLoading?: boolean;
  withLogo?: boolean;
  hideHeader?: boolean;
  animation?: boolean;
  colorPalette?: string;
  /** "solid" paints the content in its palette. */
  visual?: "default" | "solid";
  contentProps?: StyleProps;
  /** Which view the body shows, for a dialog that swaps them: each new one starts at the body's top. */
  view?: unknown;
  /** Names the dialog's own box (the root renders no element of its own). */
  "data-testid"?: string;
  children?: ReactNode;
}

/** A caption key of the "action" namespace, a full key, or a ready text. */
export function footerCaption(label: string | undefined, fallbackKey: string): string {
  return translateWithFallback(label, "action", fallbackKey);
}

/** What keeps the focus as a dialog opens: a field of it focused already (asked to by the screen), else the dialog itself. */
function focusedWithin(content: HTMLElement | null): HTMLElement | null {
  const active = document.activeElement;
  return content && active instanceof HTMLElement && content.contains(active) ? active : content;
}

/**
 * A dialog that covers the whole screen. It follows `open` only when `open` changes:
 * the close button and the icons close it at once and it stays closed until `open`
 * changes again. The confirm button leaves it open. Escape runs no handler: it closes
 * only a dialog whose close controls run none either.
 */
export function FullScreenDialog({
  open = false,
  onConfirm,
  onClose,
  onCloseFromIcon,
  closeIconKeepsOpen,
  onBack,
  confirmButtonLabel,
  closeButtonLabel,
  noConfirmButton,
  noCloseButton,
  noBackIcon,
  noCloseIcon,
  disabledConfirmButton,
  disabledBackButton,
  isLoading,
  withLogo,
  hideHeader,
  animation = true,
  colorPalette,
  visual = "default",
  contentProps,
  view,
  "data-testid": testId,
  children,
  ...rootProps
}: FullScreenDialogProps) {
  const [isOpen, setIsOpen] = useState(open);
  const [footerLabel, setFooterLabel] = useState<ReactNode>(null);
  const [customFooter, setCustomFooter] = useState<ReactNode>(null);
  const contentRef = useRef<HTMLDivElement>(null);
  const bodyRef = useViewStartsAtTop<HTMLDivElement>(view);
  useEffect(() => setIsOpen(open), [open]);
  useEffect(() => {
    if (isOpen) window.scrollTo(0, 0);
  }, [isOpen]);

  const showConfirm = !!onConfirm && !noConfirmButton;
  // The close icon is drawn only over a handler: without one the dialog's caller would be left
  // waiting on it (a reader kept off, a form behind a spinner, a picker that never reopens).
  const closeIconAction = noCloseIcon ? undefined : (onCloseFromIcon ?? onClose);
  // Escape closes only what a tap could close without a handler: the close button without one.
  const closesWithoutHandler = !onClose && !onCloseFromIcon && !noCloseButton;
  const showFooter = !(noCloseButton && noConfirmButton);
  const solid = visual === "solid";
  const body = withFooterSlots(children, setFooterLabel, setCustomFooter);

  const topBand = { base: "182px", lg: "230px", xl: "123px" };
  const bandHeight = { base: "calc(100vh - 182px)", lg: "calc(100vh - 230px)", xl: "calc(100vh - 123px)" };
  const bandContent = hideHeader
    ? {
        position: "fixed" as const,
        top: topBand,
        h: bandHeight,
        // The full size's own minimum is the whole window: from below the band it pushed the footer off it.
        minH: bandHeight,
        overflow: "visible",
      }
    : { h: "100vh", overflow: "hidden" };

  return (
    <Dialog.Root
      open={isOpen}
      onOpenChange={(details) => {
        if (!details.open) setIsOpen(false);
      }}
      closeOnEscape={closesWithoutHandler}
      size="full"
      scrollBehavior="inside"
      modal={!hideHeader}
      closeOnInteractOutside={false}
      trapFocus={false}
      preventScroll={!hideHeader}
      motionPreset={animation ? "scale" : "none"}
      // A field takes the focus only when it asks for it: the kit's first field would open the keyboard over the dialog as it opens.
      initialFocusEl={() => focusedWithin(contentRef.current)}
      lazyMount
      unmountOnExit
      {...rootProps}
    >
      <Portal>
        <FooterBarLayer>
          <Dialog.Positioner zIndex={1000} pointerEvents={hideHeader ? "none" : undefined}>
            <Dialog.Content
              ref={contentRef}
              data-testid={testId}
              colorPalette={colorPalette}
              gap="5"
              boxShadow="none"
              borderWidth="0"
              borderRadius="0"
              w="100vw"
              maxW="100vw"
              m="0"
              pointerEvents="auto"
              bg={solid ? "colorPalette.500" : "white"}
              color={solid ? "colorPalette.contrast" : undefined}
              {...bandContent}
            >
              <DialogHeader
                noBackIcon={noBackIcon}
                disabledBackButton={disabledBackButton}
                onBack={onBack}
                onCloseIcon={closeIconAction}
                closeIconKeepsOpen={closeIconKeepsOpen}
                hideHeader={hideHeader}
              />
              <Dialog.Body
                ref={bodyRef}
                px="0"
                pb={{ base: 5, xl: 0 }}
                w="full"
                // Takes the room the header and the footer leave: the footer with its caption stays in the window.
                flex="1"
                minH="0"
                display="flex"
                flexDirection="column"
                gap={{ base: 16, xl: 10 }}
                alignItems="center"
                justifyContent="flex-start"
                overflowY="auto"
                position="relative"
                maxH={hideHeader ? { base: "calc(100vh - 20rem)", lg: "calc(100vh - 30rem)", xl: "calc(100vh - 5rem)" } : undefined}
                {...contentProps}
              >
                {/* In the column, not over it: the logo keeps its own room above the content. */}
                {withLogo ? <Logo w={{ base: "150px", lg: "200px", xl: "100px" }} /> : null}
                {isLoading ? (
                  <>
                    <LoadingSpinner h="full" />
                    <Box display="none">{body}</Box>
                  </>
                ) : (
                  body
                )}
              </Dialog.Body>
              {showFooter ? (
                <Dialog.Footer bg="white" zIndex={9} p="0">
                  <FooterBar borderColor="gray.500" position="relative">
                    <Flex direction="column" gap="7" w="full">
                      {/* In the column above the buttons: placed over the bar, it lay across them. */}
                      {footerLabel ? <FooterCaption position="static">{footerLabel}</FooterCaption> : null}
                      <Flex gap={{ base: 6, lg: 10 }} justify={{ base: "center", lg: "space-between" }} w="full">
                        {customFooter ?? (
                          <>
                            {!noCloseButton ? (
                              <OutlineButton
                                colorPalette="secondary"
                                disabled={disabledBackButton || isLoading}
                                onClick={() => {
                                  onClose?.();
                                  setIsOpen(false);
                                }}
                              >
                                {footerCaption(closeButtonLabel, "leave")}
                              </OutlineButton>
                            ) : null}
                            {showConfirm ? (
                              <ActionButton variant="solid" disabled={disabledConfirmButton || isLoading} onClick={() => onConfirm?.()}>
                                {footerCaption(confirmButtonLabel, "OK")}
                              </ActionButton>
                            ) : null}
                          </>
                        )}
                      </Flex>
                    </Flex>
                  </FooterBar>
                </Dialog.Footer>
              ) : null}
            </Dialog.Content>
          </Dialog.Positioner>
        </FooterBarLayer>
      </Portal>
    </Dialog.Root>
  );
}
