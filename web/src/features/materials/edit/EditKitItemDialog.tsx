import { Grid } from "@chakra-ui/react";
import { useState } from "react";
import { t } from "../../../app/i18n/t";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { RegistrationQrRead } from "../registration/code/RegistrationQrRead";
import type { KitFormValues, KitItemFormValues } from "../registration/forms/formValues";
import { KIT_ITEM_SCHEMA } from "../registration/forms/registrationSchemas";
import { KitItemFormFields } from "../registration/kit-items/KitItemFormFields";

type Phase = "code" | "fields" | "done";

export interface EditKitItemDialogProps {
  /** Position of the item in `kitItems`. */
  indexItem: number;
  open: boolean;
  onClose: () => void;
}

/** Changes the code and the fields of one finished item; cancelling puts its previous values back. */
export function EditKitItemDialog({ indexItem, open, onClose }: EditKitItemDialogProps) {
  const { form } = useFormContext<KitFormValues>();
  const fieldName = `kitItems.${indexItem}`;
  // The item's values as the edit found them, taken in the first render of each position: the code
  // reading offers to go on with the item's code from the moment it shows.
  const snapshot = () => ({ fieldName, values: structuredClone(form.getValues(fieldName as never) as unknown as KitItemFormValues | undefined) });
  const [kept, setKept] = useState(snapshot);
  const [phase, setPhase] = useState<Phase>("code");
  if (kept.fieldName !== fieldName) {
    setKept(snapshot());
    setPhase("code");
  }
  const item = form.watch(fieldName as never) as unknown as KitItemFormValues | undefined;
  const isValid = KIT_ITEM_SCHEMA.isValidSync(item ?? {});

  const cancel = () => {
    if (kept.values) form.setValue(fieldName as never, kept.values as never, DEFAULT_SET_VALUE_OPTIONS);
    onClose();
  };

  if (!open) return null;
  const currentCode = kept.values?.barcode ?? undefined;
  return (
    <>
      <FullScreenDialog
        open={phase === "code"}
        noConfirmButton
        noBackIcon
        onClose={cancel}
        onCloseFromIcon={cancel}
        contentProps={{ "data-testid": "kit-item-code-dialog" }}
      >
        {phase === "code" ? (
          <RegistrationQrRead
            materialType="KIT_ITEM"
            fieldName={`${fieldName}.barcode`}
            currentQRCode={currentCode}
            continueWithoutQRCode={currentCode ? undefined : () => setPhase("fields")}
            onReadQRCode={() => setPhase("fields")}
            onCloseExistingItemDialog={cancel}
          />
        ) : null}
      </FullScreenDialog>
      <FullScreenDialog
        open={phase === "fields"}
        confirmButtonLabel="save"
        disabledConfirmButton={!isValid}
        onConfirm={() => setPhase("done")}
        onClose={cancel}
        onCloseFromIcon={cancel}
        contentProps={{ "data-testid": "kit-item-edit-dialog" }}
      >
        <Grid templateColumns={{ base: "1fr", xl: "1fr 1fr" }} columnGap="8" w="full" px={{ base: 8, lg: 16 }}>
          <KitItemFormFields fieldName={fieldName} />
        </Grid>
      </FullScreenDialog>
      <SuccessDialog
        open={phase === "done"}
        noCloseButton
        title={t("success:entityUpdated:title", { entity: "item" })}
        message={t("success:entityUpdated:message", { entity: "item" })}
        onConfirm={onClose}
        onClose={onClose}
      />
    </>
  );
}
