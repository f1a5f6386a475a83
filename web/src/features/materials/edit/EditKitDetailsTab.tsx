import { Flex, Grid } from "@chakra-ui/react";
import { useRef, useState } from "react";
import { useParams } from "react-router";
import type { ApiError } from "../../../api/client";
import { useUpdateKitBarcode } from "../../../api/kits/hooks";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { RetryErrorDialog } from "../../../ui/dialogs/RetryErrorDialog";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { RegistrationQrRead } from "../registration/code/RegistrationQrRead";
import type { KitFormValues } from "../registration/forms/formValues";
import { KitFormFields } from "../registration/kit/KitFormFields";
import { routeId } from "./useEditDefaults";
import { useDetailsFooter } from "../../../ui/tabs/useDetailsFooter";
import { useKitMinimum } from "./useKitMinimum";

/** The kit's code, changed at once at the back-end, and its fields. */
export function EditKitDetailsTab() {
  const { form } = useFormContext<KitFormValues>();
  const id = routeId(useParams().id);
  const { canProceed, caption } = useKitMinimum();
  useDetailsFooter({ canSave: canProceed, footerLabel: caption });
  const [reading, setReading] = useState(false);
  const [changed, setChanged] = useState(false);
  const [refused, setRefused] = useState<{ code: string; error: ApiError }>();
  const currentCode = form.watch("barcode");
  // The kit's code at the back-end: what the form holds again when a change is refused.
  const kitCode = useRef<KitFormValues["barcode"]>(undefined);
  const change = useUpdateKitBarcode();

  const openReading = () => {
    kitCode.current = form.getValues("barcode");
    setReading(true);
  };

  // A refused code is shown with its error and never kept as the kit's: saving the kit sends the code it has.
  const send = (code: string) => {
    if (id === undefined) return;
    change.mutate(
      { id, barcode: code },
      {
        onSuccess: () => {
          kitCode.current = code;
          form.setValue("barcode", code, DEFAULT_SET_VALUE_OPTIONS);
          setRefused(undefined);
          setReading(false);
          setChanged(true);
        },
        onError: (error) => {
          form.setValue("barcode", kitCode.current, DEFAULT_SET_VALUE_OPTIONS);
          setRefused({ code, error });
        },
      },
    );
  };
  const sendCode = () => send(form.getValues("barcode") ?? "");

  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="edit-kit-details">
      {id !== undefined ? (
        <OutlineButton flex="none" minW="60" onClick={openReading} data-testid="change-kit-code">
          {t("action:changeQrCode")}
        </OutlineButton>
      ) : null}
      <Grid templateColumns={{ base: "1fr", xl: "1fr 1fr" }} columnGap="8" w="full">
        <KitFormFields />
      </Grid>
      <FullScreenDialog
        open={reading}
        noConfirmButton
        onClose={() => setReading(false)}
        onCloseFromIcon={() => setReading(false)}
        contentProps={{ "data-testid": "kit-code-dialog" }}
      >
        {reading ? (
          <RegistrationQrRead
            materialType="KIT"
            fieldName="barcode"
            title={t("qrcode:read")}
            checkIsValidQRCode
            currentQRCode={currentCode}
            onReadQRCode={sendCode}
          />
        ) : null}
      </FullScreenDialog>
      {/* Over the code dialog, which stays: the retry sends the refused code again, the close reads another. */}
      <RetryErrorDialog
        open={!!refused}
        error={refused?.error}
        onRetry={() => refused && send(refused.code)}
        onDismiss={() => setRefused(undefined)}
        testId="kit-code-failure"
      />
      <SuccessDialog
        open={changed}
        title={t("success:qrCodeChanged")}
        message={t("success:qrCodeChangedMessage")}
        onConfirm={() => setChanged(false)}
        onClose={() => setChanged(false)}
        onCloseFromIcon={() => setChanged(false)}
      />
    </Flex>
  );
}
