import { Flex } from "@chakra-ui/react";
import { useCallback, useEffect, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { LazyQrCameraReader } from "../../../../ui/devices/codes/LazyQrCameraReader";
import { QrCodeDialogs } from "../../../../ui/devices/codes/QrCodeDialogs";
import { QrReadStep, type QrReadStepProps } from "../../../../ui/devices/codes/QrReadStep";
import { useQrCodeErrors } from "../../../../ui/devices/codes/useQrCodeErrors";
import { useQrKeyboardReader } from "../../../../ui/devices/codes/useQrKeyboardReader";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { useScreen } from "../../../../ui/shell/useScreen";
import { stockViewPath, type StockLookupResult } from "./stockViewPath";
import { useMaterialOrPatientLookup } from "./useMaterialOrPatientLookup";

const SUBTITLE = "qrcode:instructions:toViewDetails";

/** Windows: the keyboard-wedge reading step, with restricted types allowed. */
function WedgeStockViewReader() {
  const { navigate } = useAppNavigation();
  return (
    <QrReadStep
      allowRestrictedTypes
      title={t("qrcode:read")}
      subtitle={SUBTITLE}
      graphqlRequest={useMaterialOrPatientLookup as unknown as QrReadStepProps["graphqlRequest"]}
      onReadQRCode={(result) => {
        // A record without a page of its own opens nothing; reading goes on.
        const path = stockViewPath(result as unknown as StockLookupResult);
        if (path) navigate(path);
      }}
    />
  );
}

/** Android: the camera reader, and the keyboard-wedge reader beside it while nothing is being looked up. */
function CameraStockViewReader() {
  const { navigate } = useAppNavigation();
  const [code, setCode] = useState<string>();
  const lookup = useMaterialOrPatientLookup();
  const keyboard = useQrKeyboardReader(code === undefined && !lookup.isPending);
  const { resetQRCode: releaseKeyboard } = keyboard;
  const clearCode = useCallback(() => {
    setCode(undefined);
    releaseKeyboard();
  }, [releaseKeyboard]);
  const errors = useQrCodeErrors(clearCode);
  const { setOpenUnexistingQRCode, handleQRCodeError } = errors;
  // One code at a time: a read while another is held (its dialog open included) is dropped.
  const read = useCallback((next: string) => setCode((held) => held ?? next), []);

  useEffect(() => {
    if (keyboard.qrCode) read(keyboard.qrCode);
  }, [keyboard.qrCode, read]);

  useEffect(() => {
    if (!code) return;
    lookup.mutate(
      { barcode: code },
      {
        onSuccess: (result) => {
          // Nothing found: the code stays held until the unknown-code dialog lets it go.
          if (!result) return setOpenUnexistingQRCode(true);
          const path = stockViewPath(result);
          if (path) navigate(path);
          clearCode();
        },
        onError: handleQRCodeError,
      },
    );
    // A new code starts one look-up.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [code]);

  return (
    <Flex direction="column" align="stretch" mx={{ base: 8, lg: 16 }} data-testid="stock-view-camera">
      {/* Rebuilt for each new code. */}
      <LazyQrCameraReader key={code ?? ""} showResponse subtitle={t(SUBTITLE)} boxSize="200px" direction="column-reverse" onReadQRCode={read} />
      <QrCodeDialogs {...errors} />
    </Flex>
  );
}

/** Reads any printed code and opens what it belongs to: a material's details or a patient's page. */
export function StockViewScreen() {
  const { goToHome } = useAppNavigation();
  const { isAndroid } = useScreen();
  return (
    <FullScreenDialog open noConfirmButton onClose={goToHome}>
      {isAndroid ? <CameraStockViewReader /> : <WedgeStockViewReader />}
    </FullScreenDialog>
  );
}
