import { Flex } from "@chakra-ui/react";
import { t } from "../../../../app/i18n/t";
import { ActionButton } from "../../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { CustomFooter } from "../../../../ui/dialogs/footerSlots";
import { useFormContext } from "../../../../ui/form/formContext";
import { TextAreaField } from "../../../../ui/form/TextField";
import type { MedicalRecordFormValues, ObservationValue } from "../../../../ui/patients/medicalRecordForm";
import { ObservationsBox } from "../../medical-record/ObservationsBox";

export type ObservationMode = "text" | "photo";

const TEXT_MAX = 200;

/** Observations of the surgery: the typed text joins the list as new, to go with the finish. */
export function SurgeryObservationDialog({ mode, onClose }: { mode?: ObservationMode; onClose: () => void }) {
  const { form, closeKeyboard } = useFormContext<MedicalRecordFormValues>();
  const close = () => {
    closeKeyboard();
    onClose();
  };
  const add = () => {
    const text = (form.getValues("currentObservationText") ?? "").trim();
    if (!text) return;
    const added: ObservationValue = { id: Date.now(), text, photo: null, isNew: true };
    form.setValue("observations", [...(form.getValues("observations") ?? []), added], { shouldDirty: true });
    form.setValue("currentObservationText", "");
  };
  return (
    <FullScreenDialog open={!!mode} onClose={close} onCloseFromIcon={close} noBackIcon data-testid="surgery-observation-dialog">
      <Flex direction="column" gap="6" w="full" px={{ base: 6, xl: 10 }}>
        <TextAreaField
          name="currentObservationText"
          label={t("common:observations")}
          placeholder={t("placeholder:patientNotesPlaceholder")}
          maxLength={TEXT_MAX}
          rows={6}
        />
        <ActionButton alignSelf="flex-end" onClick={add} data-testid="observation-add">
          {t("action:add", { label: t("label:observation") })}
        </ActionButton>
        <ObservationsBox />
      </Flex>
      <CustomFooter>
        <OutlineButton onClick={close}>{t("action:close")}</OutlineButton>
      </CustomFooter>
    </FullScreenDialog>
  );
}
