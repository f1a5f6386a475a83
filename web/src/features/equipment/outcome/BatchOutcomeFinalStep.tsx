import { Flex } from "@chakra-ui/react";
import { useEffect, useRef } from "react";
import { useParams } from "react-router";
import { useEquipmentBatch, useUpdateBatchStatus } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { ErrorAnimation, SuccessAnimation } from "../../../ui/animations/animatedIcons";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { Subtitle } from "../../../ui/titles/Subtitle";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { PhotoGrid } from "../cards/BatchEvidencePanel";
import { BatchPanel } from "../cards/BatchPanel";
import { EquipmentCard } from "../cards/EquipmentCard";
import type { BatchResultValues } from "../data/batchSchemas";
import { BatchPeriodConverter } from "../data/BatchPeriodConverter";

/** The outcome as it will be recorded; next saves it. */
export function BatchOutcomeFinalStep({ isSuccess }: { isSuccess: boolean }) {
  const { batchId } = useParams();
  const { navigate, goToHome } = useAppNavigation();
  const { form } = useFormContext<BatchResultValues>();
  const { setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setStepperColor } = useStepperContext();
  const { data: batch } = useEquipmentBatch({ id: Number(batchId) }, { enabled: !!batchId });
  const update = useUpdateBatchStatus();
  const values = form.getValues();
  const photos = (values.photos ?? []).filter(Boolean);

  // Set from the first press until the answer, so a double press records once.
  const saving = useRef(false);
  const save = () => {
    if (saving.current) return;
    saving.current = true;
    update.mutate(
      { input: BatchPeriodConverter.updateStatusInput(batchId ?? "", isSuccess, form.getValues()) },
      { onSettled: () => void (saving.current = false) },
    );
  };

  useEffect(() => {
    setNextLabel("save");
    setHandleNextAction(save);
    setIsNextButtonDisabled(update.isPending);
    setStepperColor(isSuccess ? "green" : "red");
    // The footer follows the save's state.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [update.isPending]);

  const redo = () => {
    const routineId = batch?.testRoutine?.id;
    navigate(routineId ? `/equipment/link-test-routine/${batchId}/${routineId}` : `/equipment/link/${batchId}`);
  };
  const AnimatedIcon = isSuccess ? SuccessAnimation : ErrorAnimation;
  const failureView = batch ? BatchPeriodConverter.createFailureFlowViewData(batch, values.reason) : undefined;

  return (
    <Flex direction="column" gap="8" w="full" pt="6" data-testid="batch-outcome-final">
      {isSuccess ? (
        batch?.equipment ? (
          <>
            <TitleBlock colorPalette="green" variant="solid" animatedIcon={<AnimatedIcon />} title={t("success:equipment:batch:title")}>
              {t("success:equipment:batch:message")}
            </TitleBlock>
            <EquipmentCard
              name={batch.equipment.name}
              photo={batch.equipment.photo}
              sterilizationType={batch.equipment.sterilizationType}
              equipmentBatch={{ ...batch, reason: values.reason, status: "SUCCESS" }}
            />
          </>
        ) : null
      ) : (
        <>
          <TitleBlock colorPalette="red" variant="solid" animatedIcon={<AnimatedIcon />} title={t("equipment:failure:register")}>
            {t("equipment:failure:registered:message")}
          </TitleBlock>
          {failureView ? <BatchPanel equipment={failureView.equipment} equipmentBatch={failureView.equipmentBatch} hideSearch hideLastBatchTitle /> : null}
        </>
      )}
      {photos.length > 0 ? (
        <>
          <Subtitle>{t("register:photo:title", { entity: t("entity:evidence") })}</Subtitle>
          <PhotoGrid photos={photos} maxH={{ base: "235px", lg: "270px" } as never} />
        </>
      ) : null}
      {/* Shown whether or not the batch could be read: a save always reports its outcome. */}
      <ResultDialog
        isSuccess={update.isSuccess}
        isError={update.isError}
        error={update.error}
        onSubmit={save}
        {...(isSuccess
          ? {
              title: "success:equipment:successFlow:title",
              message: "success:equipment:successFlow:message",
              // A recorded success has one way on: to the batch history.
              noCloseButton: true,
              noCloseIcon: true,
              onConfirm: () => navigate("/equipment/history"),
            }
          : {
              title: "success:equipment:failureFlow:title",
              message: "success:equipment:failureFlow:message",
              closeButtonLabel: "leave",
              onClose: goToHome,
              confirmButtonLabel: t("action:redo", { label: "batch" }),
              onConfirm: redo,
            })}
      />
    </Flex>
  );
}
