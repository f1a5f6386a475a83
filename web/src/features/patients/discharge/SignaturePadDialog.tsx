import { Box, Dialog, Flex, Portal, Text } from "@chakra-ui/react";
import { useEffect, useRef, useState } from "react";
import SignatureCanvasModule from "react-signature-canvas";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { SignatureBox } from "./SignatureBox";
import { trimSignatureRows } from "./trimSignature";

// The package is a UMD bundle: the production build hands over its exports object, whose
// `default` is the component.
const SignatureCanvas = (SignatureCanvasModule as unknown as { default?: typeof SignatureCanvasModule }).default ?? SignatureCanvasModule;
type SignatureCanvas = SignatureCanvasModule;

export interface SignaturePadDialogProps {
  /** The signature the box shows: the one the form holds, so an empty box sends none. */
  signatureImage?: string;
  onConfirm: (dataUrl: string) => void;
  onClear: () => void;
  hasError?: boolean;
}

/** The box that opens the pad; confirming trims the drawing to its rows and hands it on as a PNG data URL. */
export function SignaturePadDialog({ signatureImage, onConfirm, onClear, hasError }: SignaturePadDialogProps) {
  const [open, setOpen] = useState(false);
  const [empty, setEmpty] = useState(true);
  const [error, setError] = useState(!!hasError);
  const [untrimmed, setUntrimmed] = useState<string>();
  const pad = useRef<SignatureCanvas>(null);

  useEffect(() => setError(!!hasError), [hasError]);

  const placePad = (instance: SignatureCanvas | null) => {
    pad.current = instance;
    if (!instance) return;
    const canvas = instance.getCanvas();
    // The canvas takes the size it is laid out at, so strokes land under the pointer.
    if (canvas.width !== canvas.offsetWidth && canvas.offsetWidth > 0) {
      canvas.width = canvas.offsetWidth;
      canvas.height = canvas.offsetHeight;
    }
    if (untrimmed && instance.isEmpty()) {
      instance.fromDataURL(untrimmed, { width: canvas.width, height: canvas.height });
      setEmpty(false);
    }
  };

  // The pad opens empty unless a confirmed drawing is put back on it, so its buttons start from that.
  const openPad = () => {
    setEmpty(!untrimmed);
    setOpen(true);
  };
  const clear = () => {
    pad.current?.clear();
    setUntrimmed(undefined);
    setEmpty(true);
    onClear();
  };
  const confirm = () => {
    const instance = pad.current;
    if (!instance) return;
    const trimmed = trimSignatureRows(instance.getCanvas());
    if (!trimmed) return setError(true);
    const dataUrl = trimmed.toDataURL("image/png");
    setError(false);
    onConfirm(dataUrl);
    setUntrimmed(instance.getCanvas().toDataURL("image/png"));
    setOpen(false);
  };

  return (
    <>
      <SignatureBox hasError={error} signatureImage={signatureImage} clickable onClick={openPad} />
      {/* Only its buttons close it: a tap beside the pad would drop a signature half drawn. */}
      <Dialog.Root
        open={open}
        onOpenChange={(details) => setOpen(details.open)}
        closeOnInteractOutside={false}
        closeOnEscape={false}
        placement="center"
        size="xl"
        lazyMount
        unmountOnExit
      >
        <Portal>
          <Dialog.Backdrop zIndex={1400} />
          <Dialog.Positioner zIndex={1400}>
            <Dialog.Content data-testid="signature-pad-dialog">
              <Dialog.Header flexDirection="column" alignItems="center">
                <Dialog.Title>{t("surgery:patientCompanion:title")}</Dialog.Title>
                <Text color="gray.600" textAlign="center">
                  {t("surgery:patientCompanion:message")}
                </Text>
              </Dialog.Header>
              <Dialog.Body>
                <Box w="90%" h="64" mx="auto" borderWidth="3px" borderColor="gray.400" borderRadius="lg" overflow="hidden">
                  <SignatureCanvas
                    ref={placePad}
                    minWidth={2}
                    penColor="black"
                    onEnd={() => setEmpty(pad.current?.isEmpty() ?? true)}
                    canvasProps={{ style: { width: "100%", height: "100%", display: "block" }, "aria-label": "signature-pad" } as never}
                  />
                </Box>
              </Dialog.Body>
              <Dialog.Footer>
                <Flex gap="4" w="full" justify="space-between">
                  <OutlineButton onClick={() => setOpen(false)}>{t("action:cancel")}</OutlineButton>
                  <ActionButton colorPalette="red" disabled={empty} onClick={clear}>
                    {t("action:clear")}
                  </ActionButton>
                  <ActionButton disabled={empty} onClick={confirm}>
                    {t("action:confirm")}
                  </ActionButton>
                </Flex>
              </Dialog.Footer>
            </Dialog.Content>
          </Dialog.Positioner>
        </Portal>
      </Dialog.Root>
    </>
  );
}
