import { Flex } from "@chakra-ui/react";
import { useCallback, useEffect } from "react";
import { MANUAL_LABEL_NAMES } from "../../../api/manualLabels/documents";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { QueryAutocompleteField } from "../../../ui/fields/QueryAutocompleteField";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { TextAreaField } from "../../../ui/form/TextField";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { entriesToSend, MANUAL_LABEL_FIELDS, MANUAL_LABEL_OBSERVATION_MAX, type ManualLabelFormValues } from "./manualLabelForm";
import { ManualLabelItemList } from "./ManualLabelItemList";
import { useManualLabelItems } from "./useManualLabelItems";

/** Collects the entries, then creates one label per entry at the back-end. */
export function ManualLabelRegisterStep() {
  const { form } = useFormContext<ManualLabelFormValues>();
  const { setHandleNextAction, setIsNextButtonDisabled, goToNextStep } = useStepperContext();
  const { items, canAdvance, isPending, request, handleAddMore, handleRemoveItem } = useManualLabelItems();

  const { mutateAsync } = request;
  const create = useCallback(
    () =>
      void form.handleSubmit(async (values) => {
        const entries = entriesToSend(values.items ?? [], values.name, values.observation);
        try {
          const created = await mutateAsync({ createManualLabelsInput: { items: entries } });
          form.setValue(MANUAL_LABEL_FIELDS.CREATED_LABELS, created ?? []);
          goToNextStep();
        } catch {
          // The entries stay; the result dialog shows the failure and can send it again.
        }
      })(),
    [form, mutateAsync, goToNextStep],
  );

  useEffect(() => {
    setIsNextButtonDisabled(!canAdvance || isPending);
  }, [canAdvance, isPending, setIsNextButtonDisabled]);
  // Set once per new action: the wizard keeps it in state, so setting it on every render never settles.
  useEffect(() => setHandleNextAction(create), [create, setHandleNextAction]);

  return (
    <Flex direction="column" gap="8" px={{ base: 8, lg: 24 }} py="6" data-testid="manual-label-register">
      <QueryAutocompleteField
        name={MANUAL_LABEL_FIELDS.NAME}
        query={MANUAL_LABEL_NAMES}
        label={t("qrcode:manualLabel:selectMaterial")}
        placeholder={t("qrcode:manualLabel:selectMaterial")}
      />
      <TextAreaField
        name={MANUAL_LABEL_FIELDS.OBSERVATION}
        label={t("qrcode:manualLabel:observation")}
        required={false}
        placeholder={t("qrcode:manualLabel:observationPlaceholder")}
        maxLength={MANUAL_LABEL_OBSERVATION_MAX}
        rows={3}
      />
      <OutlineButton w="full" flex="none" onClick={handleAddMore} data-testid="manual-label-add">
        {t("qrcode:manualLabel:addMore")}
      </OutlineButton>
      <ManualLabelItemList items={items} onRemoveItem={handleRemoveItem} />
      <ResultDialog isError={request.isError} error={request.error} showErrorOnly onSubmit={create} />
    </Flex>
  );
}
