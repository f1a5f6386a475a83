import { Flex, Grid } from "@chakra-ui/react";
import { useState } from "react";
import { useParams } from "react-router";
import { useUpdateKitBarcode } from "../../../api/kits/hooks";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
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
  // The code the form holds: after a read whose change failed, the new one, which continue sends again.
  const currentCode = form.watch("barcode");
  const change = useUpdateKitBarcode();

  // A failed change shows nothing: the code dialog stays open and its continue button sends it again.
  const sendCode = () => {
    if (id === undefined) return;
    change.mutate(
      { id, barcode: form.getValues("barcode") ?? "" },
      {
        onSuccess: () => {
          setReading(false);
          setChanged(true);
        },
      },
    );
  };

  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="edit-kit-details">
      {id !== undefined ? (
        <OutlineButton flex="none" minW="60" onClick={() => setReading(true)} data-testid="change-kit-code">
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
