import { useCallback, useEffect } from "react";
import { useCreateExternalMaterial } from "../../../api/externalMaterials/hooks";
import { t } from "../../../app/i18n/t";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import type { ExternalMaterialFormValues } from "../registration/forms/formValues";
import { ExternalMaterialConverter } from "../registration/forms/ExternalMaterialConverter";
import { WeighingStep } from "../weighing/WeighingStep";
import { ExternalMaterialWizardStep, type ExternalMaterialShared } from "./externalMaterialSteps";

/** Weighs the material; once it is taken off the scale, creates it and offers its tag. */
export function ExternalMaterialWeighingStep() {
  const { form } = useFormContext<ExternalMaterialFormValues>();
  const { setHasError, setSharedData, setStep } = useStepperContext<ExternalMaterialShared>();
  const creation = useCreateExternalMaterial();
  const { mutate } = creation;

  const create = useCallback(() => {
    setHasError(false);
    const values = form.getValues();
    mutate(
      { createExternalMaterialInput: ExternalMaterialConverter.toApiFormat(values) },
      {
        onSuccess: (record) => setSharedData((shared) => ({ ...shared, ...ExternalMaterialConverter.buildSharedData(values, record ?? {}) })),
        onError: (error) => {
          setHasError(true);
          console.error("Failed to create external material:", error.message);
        },
      },
    );
  }, [form, mutate, setHasError, setSharedData]);

  useEffect(() => setHasError(creation.isError), [creation.isError, setHasError]);

  return (
    <>
      <WeighingStep materialType={t("entity:externalMaterial")} fieldName="weight" onConfirm={create} />
      <ResultDialog
        isSuccess={creation.isSuccess && !!creation.data}
        isError={creation.isError}
        error={creation.error}
        onSubmit={create}
        title={t("external-material:success:title")}
        message={t("external-material:success:subtitle")}
        confirmButtonLabel="qrcode:print"
        closeButtonLabel="leave"
        onConfirm={() => setStep(ExternalMaterialWizardStep.PRINT_TAG)}
      />
    </>
  );
}
