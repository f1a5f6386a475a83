import { Flex } from "@chakra-ui/react";
import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { SuccessTitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { EquipmentCard } from "../cards/EquipmentCard";
import type { EquipmentFormValues } from "../data/equipmentSchema";

const PHOTO_STEP = 1;

/** The equipment as it will be saved; next saves it. */
export function EquipmentReviewStep({ onSave, isSaving }: { onSave: () => void; isSaving: boolean }) {
  const { form } = useFormContext<EquipmentFormValues>();
  const { setNextLabel, setPrevLabel, setIsPrevButtonDisabled, setIsNextButtonDisabled, setHandleNextAction, setStepperColor, setStep } = useStepperContext();
  const values = form.getValues();

  useEffect(() => {
    setNextLabel("save");
    setPrevLabel("back");
    setIsPrevButtonDisabled(true);
    setStepperColor("green");
    setHandleNextAction(onSave);
  }, [onSave, setHandleNextAction, setIsPrevButtonDisabled, setNextLabel, setPrevLabel, setStepperColor]);
  useEffect(() => setIsNextButtonDisabled(isSaving), [isSaving, setIsNextButtonDisabled]);

  return (
    <Flex direction="column" gap="8" w="full" pt="6" data-testid="equipment-review-step">
      <SuccessTitleBlock title={t("equipment:equipmentSummary:title")}>{t("equipment:equipmentSummary:description")}</SuccessTitleBlock>
      <EquipmentCard
        name={values.name}
        license={values.license}
        photo={values.photo}
        sterilizationType={values.sterilizationType ? { id: Number(values.sterilizationType.value), name: values.sterilizationType.label } : null}
        lastBatch={Number(values.lastBatch) || null}
      />
      <OutlineButton
        w="full"
        flex="none"
        onClick={() => {
          form.setValue("photo", undefined, DEFAULT_SET_VALUE_OPTIONS);
          setStep(PHOTO_STEP);
        }}
        data-testid="replace-photo"
      >
        {t("action:replacePhoto")}
      </OutlineButton>
    </Flex>
  );
}
