import { Camera, FilePen } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { PhotoStep } from "../../../ui/devices/camera/PhotoStep";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { Stepper } from "../../../ui/wizard/Stepper";
import { BATCH_RESULT_SCHEMA, type BatchResultValues } from "../data/batchSchemas";
import { BatchOutcomeDetailsStep } from "./BatchOutcomeDetailsStep";
import { BatchOutcomeFinalStep } from "./BatchOutcomeFinalStep";

function OutcomeSteps({ isSuccess }: { isSuccess: boolean }) {
  const { handleCloseForm } = useFormContext();
  return (
    <Stepper
      customFinalColor
      onClose={handleCloseForm}
      steps={[
        { title: t("step:common:details"), icon: <FilePen />, component: <BatchOutcomeDetailsStep isSuccess={isSuccess} /> },
        {
          title: t("step:equipment:photos"),
          icon: <Camera />,
          component: (
            <PhotoStep
              isMultiPhotos
              fieldName="photos"
              isStepOptional
              entityTranslationKey="entity:evidence"
              multiPhotoEmptyMessageKey="register:photo:takeEquipmentPhoto"
            />
          ),
        },
        { component: <BatchOutcomeFinalStep isSuccess={isSuccess} /> },
      ]}
    />
  );
}

function BatchOutcomeWizard({ isSuccess }: { isSuccess: boolean }) {
  return (
    <FormProvider<BatchResultValues> action="creation" formSchema={BATCH_RESULT_SCHEMA} mode="onChange" shouldFocusError={false}>
      <OutcomeSteps isSuccess={isSuccess} />
    </FormProvider>
  );
}

/** The batch's success: test, observation and receipt photos. */
export function BatchSuccessWizard() {
  return <BatchOutcomeWizard isSuccess />;
}

/** The batch's failure with its reason; its result offers to redo the batch. */
export function BatchFailureWizard() {
  return <BatchOutcomeWizard isSuccess={false} />;
}
