import { Flex, type FlexProps } from "@chakra-ui/react";
import { useCallback, useEffect, useState, type ReactNode } from "react";
import type { ApiError } from "../../../api/client";
import type { MaterialVariables } from "../../../api/materials/types";
import { useMaterial } from "../../../api/materials/hooks";
import { keyExists, t } from "../../../app/i18n/t";
import { QrReadAnimation } from "../../animations/animatedIcons";
import { LoadingSpinner } from "../../LoadingSpinner";
import { useScreen } from "../../shell/useScreen";
import { TitleBlock } from "../../titles/TitleBlock";
import { LazyQrCameraReader } from "./LazyQrCameraReader";
import { QrCodeDialogs } from "./QrCodeDialogs";
import { useQrCodeErrors, type MaterialRecord } from "./useQrCodeErrors";
import { useQrKeyboardReader } from "./useQrKeyboardReader";

interface LookupHook {
  (): { mutate: (variables: MaterialVariables, handlers: { onSuccess: (record: unknown) => void; onError: (error: ApiError) => void }) => void };
}

export interface QrReadStepProps extends Omit<FlexProps, "title"> {
  title?: string;
  subtitle?: string;
  alreadyScannedTitle?: string;
  /** The already-read message, or a function that writes it for the code read. */
  alreadyScannedDescription?: string | ((code: string) => string);
  expectedMaterialTypes?: MaterialVariables["expectedMaterialTypes"];
  allowRestrictedTypes?: boolean;
  withQRCodeIcon?: boolean;
  isLoading?: boolean;
  qrCodeList?: string[];
  validateQRCode?: (code: string) => boolean;
  onReadQRCode?: (record: MaterialRecord) => void;
  onCloseUnexistingQRCode?: () => void;
  graphqlRequest?: LookupHook;
  children?: ReactNode;
}

const EMPTY: string[] = [];

/** Reads a code, looks it up and hands the record to the flow; refusals open their dialogs. */
export function QrReadStep({
  title,
  subtitle = "qrcode:instructions:generic",
  alreadyScannedTitle,
  alreadyScannedDescription,
  expectedMaterialTypes,
  allowRestrictedTypes,
  withQRCodeIcon = true,
  isLoading,
  qrCodeList = EMPTY,
  validateQRCode,
  onReadQRCode,
  onCloseUnexistingQRCode,
  graphqlRequest = useMaterial as unknown as LookupHook,
  children,
  ...layout
}: QrReadStepProps) {
  const { isAndroid } = useScreen();
  const [currentCode, setCurrentCode] = useState<string>();
  const lookup = graphqlRequest();
  // The keyboard reader is released through `reset`, so each dialog's closing lets reading go on.
  const [readingOn, setReadingOn] = useState(true);
  const keyboard = useQrKeyboardReader(readingOn);
  const reset = useCallback(() => {
    setCurrentCode(undefined);
    keyboard.resetQRCode();
  }, [keyboard.resetQRCode]);
  const errors = useQrCodeErrors(reset);
  useEffect(() => setReadingOn(!errors.hasError), [errors.hasError]);

  useEffect(() => {
    if (keyboard.qrCode) setCurrentCode(keyboard.qrCode);
  }, [keyboard.qrCode]);

  const alreadyRead = !!currentCode && qrCodeList.includes(currentCode);
  const { setExistingMaterial, setExistingMaterialTitle, setExistingMaterialMessage, setOpenUnexistingQRCode, handleQRCodeError } = errors;

  useEffect(() => {
    if (!alreadyRead && qrCodeList.length > 0) setExistingMaterial(undefined);
  }, [alreadyRead, qrCodeList.length, setExistingMaterial]);

  useEffect(() => {
    if (!currentCode) return;
    if (validateQRCode && !validateQRCode(currentCode)) {
      errors.setOpenUnexistingQRCode(true);
      return;
    }
    lookup.mutate({ barcode: currentCode, allowRestrictedTypes, expectedMaterialTypes } as MaterialVariables, {
      onSuccess: (record) => {
        if (!record) return setOpenUnexistingQRCode(true);
        if (alreadyRead) {
          if (alreadyScannedTitle) setExistingMaterialTitle(alreadyScannedTitle);
          if (alreadyScannedDescription)
            setExistingMaterialMessage(typeof alreadyScannedDescription === "function" ? alreadyScannedDescription(currentCode) : alreadyScannedDescription);
          setExistingMaterial(record as MaterialRecord);
          return;
        }
        onReadQRCode?.(record as MaterialRecord);
        reset();
      },
      onError: (error) => handleQRCodeError(error),
    });
    // A new code (or its already-read flag) starts one look-up.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [currentCode, alreadyRead]);

  const closeUnexisting = () => {
    setOpenUnexistingQRCode(false);
    onCloseUnexistingQRCode?.();
    reset();
    errors.handleResetError();
  };

  if (isLoading) return <LoadingSpinner full />;
  const heading = title ?? t("qrcode:read");
  // A caller gives a key, or a text it already translated with its own values.
  const shownSubtitle = keyExists(subtitle) ? t(subtitle) : subtitle;
  return (
    <Flex direction="column" align="stretch" gap={{ base: 8, lg: 16, xl: 8 }} mx={{ base: 8, lg: 16 }} data-testid="qr-read-step" {...layout}>
      {isAndroid ? (
        <LazyQrCameraReader
          showResponse
          enabled={!errors.hasError}
          title={heading}
          subtitle={shownSubtitle}
          boxSize="200px"
          direction="column-reverse"
          onReadQRCode={setCurrentCode}
        />
      ) : (
        <TitleBlock
          title={heading}
          gap={{ base: 7, lg: 10, xl: 2 }}
          mt="10"
          px="0"
          animatedIcon={withQRCodeIcon ? <QrReadAnimation width={{ base: "120px", lg: "220px", xl: "120px" } as never} /> : undefined}
        >
          {shownSubtitle}
        </TitleBlock>
      )}
      {children}
      <QrCodeDialogs {...errors} customCloseUnexistingQRCode={closeUnexisting} />
    </Flex>
  );
}
