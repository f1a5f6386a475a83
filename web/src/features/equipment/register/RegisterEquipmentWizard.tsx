import { Camera, ClipboardCheck, Microwave } from "lucide-react";
import { useRef } from "react";
import { useCreateEquipment } from "../../../api/equipment/hooks";
import type { CreateEquipmentInput } from "../../../api/equipment/types";
import { t } from "../../../app/i18n/t";
import { TransText } from "../../../app/i18n/TransText";
import { PhotoStep } from "../../../ui/devices/camera/PhotoStep";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { imageToDataUrl } from "../../../ui/helpers/images";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { Stepper } from "../../../ui/wizard/Stepper";
import { EquipmentConverter } from "../data/EquipmentConverter";
import { EQUIPMENT_SCHEMA, type EquipmentFormValues } from "../data/equipmentSchema";
import { EquipmentFormFields } from "../EquipmentFormFields";
import { FormStepFrame } from "../FormStepFrame";
import { EquipmentReviewStep } from "./EquipmentReviewStep";

export const DEFAULT_EQUIPMENT_PHOTO = "/img/equipment-default.png";

function RegisterEquipmentSteps() {
  const { form, handleCloseForm } = useFormContext<EquipmentFormValues>();
  const { goToHome } = useAppNavigation();
  const creation = useCreateEquipment();

  // Set from the first press until the answer, across the photo's reading too.
  const saving = useRef(false);
  const save = async () => {
    if (saving.current) return;
    saving.current = true;
    const values = form.getValues();
    const photo = values.photo ? await imageToDataUrl(values.photo).catch(() => values.photo) : undefined;
    const input = { ...EquipmentConverter.toApiFormat(values), photo } as CreateEquipmentInput;
    creation.mutate({ input }, { onSettled: () => void (saving.current = false) });
  };
  const entity = t("entity:equipment");

  return (
    <>
      <Stepper
        onClose={handleCloseForm}
        steps={[
          {
            title: t("step:common:register"),
            icon: <Microwave />,
            component: (
              <FormStepFrame>
                <EquipmentFormFields />
              </FormStepFrame>
            ),
          },
          {
            title: t("step:common:photo"),
            icon: <Camera />,
            component: <PhotoStep fieldName="photo" defaultPhoto={DEFAULT_EQUIPMENT_PHOTO} entityTranslationKey="entity:equipment" />,
          },
          {
            title: t("step:common:review"),
            icon: <ClipboardCheck />,
            component: <EquipmentReviewStep onSave={() => void save()} isSaving={creation.isPending} />,
          },
        ]}
      />
      <ResultDialog
        isSuccess={creation.isSuccess}
        isError={creation.isError}
        error={creation.error}
        onSubmit={save}
        title={`${t("success:entityCreated:title", { entity })}!`}
        message={
          <TransText
            i18nKey="success:entityCreated:messageBold"
            values={{ name: String(form.getValues("name") ?? "").toUpperCase(), entity: entity.toLowerCase() }}
          />
        }
        noCloseButton
        confirmButtonLabel="leave"
        onConfirm={goToHome}
      />
    </>
  );
}

/** Registers an equipment in three steps: its data, its photo and a review. */
export function RegisterEquipmentWizard() {
  return (
    <FormProvider<EquipmentFormValues> action="creation" formSchema={EQUIPMENT_SCHEMA} mode="onChange" shouldFocusError={false}>
      <RegisterEquipmentSteps />
    </FormProvider>
  );
}
