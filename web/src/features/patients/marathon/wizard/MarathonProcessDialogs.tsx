import { Flex, Portal } from "@chakra-ui/react";
import { CircleHelp } from "lucide-react";
import { useState } from "react";
import { t } from "../../../../app/i18n/t";
import { ActionButton } from "../../../../ui/buttons/ActionButton";
import type { MaterialRecord } from "../../../../ui/cards/materialRecord";
import { MessageDialog } from "../../../../ui/dialogs/MessageDialog";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { useFormContext } from "../../../../ui/form/formContext";
import { TextAreaField } from "../../../../ui/form/TextField";
import { LOST_MATERIAL_SCHEMA } from "../form/marathonSchemas";
import { useMarathonMaterials } from "../form/useMarathonMaterials";
import type { MarathonAction } from "../marathonRules";

type PendingMaterial = MaterialRecord & { id: number | string };

function LostMaterialBody({ action, onClose }: { action: MarathonAction; onClose: () => void }) {
  const { submitForm } = useFormContext();
  return (
    <ErrorDialog
      open
      title={`marathon:${action}:lostMaterial_one`}
      confirmButtonLabel="confirm"
      onConfirm={() => void submitForm()}
      onClose={onClose}
      noCloseButton
      data-testid="lost-material-dialog"
    >
      <Flex w="full" px={{ base: 6, lg: 16 }} pt="6">
        <TextAreaField name="description" label="label:description" maxLength={190} rows={5} placeholder={t(`marathon:${action}:lostMaterialDescription`)} />
      </Flex>
    </ErrorDialog>
  );
}

/** Asks why a material was not received or dispatched; a reason long enough declares it lost. */
function LostMaterialDialog({ action, onLost, onClose }: { action: MarathonAction; onLost: (reason: string) => void; onClose: () => void }) {
  // Its own form, outside the wizard's form element, so neither submits the other.
  return (
    <Portal>
      <FormProvider<{ description: string }> id="lost-material-form" formSchema={LOST_MATERIAL_SCHEMA} onSubmit={(values) => onLost(values.description)} mb="0">
        <LostMaterialBody action={action} onClose={onClose} />
      </FormProvider>
    </Portal>
  );
}

/** A pending material settled by hand: confirmed as received (dispatched) or declared lost with a reason. */
export function MarathonProcessDialog({ action, material, onClose }: { action: MarathonAction; material?: PendingMaterial; onClose: () => void }) {
  const { addMaterial, addNonProcessedMaterial } = useMarathonMaterials();
  const [askingReason, setAskingReason] = useState(false);
  if (!material) return null;
  const close = () => {
    setAskingReason(false);
    onClose();
  };
  if (askingReason) {
    return (
      <LostMaterialDialog
        action={action}
        onClose={close}
        onLost={(reason) => {
          addNonProcessedMaterial(material, reason);
          close();
        }}
      />
    );
  }
  return (
    <MessageDialog
      open
      icon={CircleHelp}
      title={t("common:whatYouWantToDo")}
      message="marathon:selectProcessAction"
      onClose={close}
      data-testid="marathon-process-dialog"
    >
      <Flex direction={{ base: "column", lg: "row" }} gap="6" w="full" px={{ base: 6, lg: 16 }} pt="10">
        <ActionButton
          colorPalette="green"
          onClick={() => {
            addMaterial(material);
            close();
          }}
          data-testid="marathon-confirm-process"
        >
          {t(`marathon:${action}:confirmProcess`)}
        </ActionButton>
        <ActionButton colorPalette="red" onClick={() => setAskingReason(true)} data-testid="marathon-inform-lost">
          {t(`marathon:${action}:informLoose`)}
        </ActionButton>
      </Flex>
    </MessageDialog>
  );
}
