import { Heading } from "@chakra-ui/react";
import type { EquipmentBatch } from "../../../api/fragments/equipment";
import { t } from "../../../app/i18n/t";
import { FullScreenDialog, type FullScreenDialogProps } from "../../../ui/dialogs/FullScreenDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { BatchPanel } from "../cards/BatchPanel";

export interface BatchDetailsDialogProps extends FullScreenDialogProps {
  equipmentBatch: EquipmentBatch;
}

/** A batch shown for reading, with what the caller's buttons offer. */
export function BatchDetailsDialog({ equipmentBatch, ...dialogProps }: BatchDetailsDialogProps) {
  const { goBack } = useAppNavigation();
  return (
    <FullScreenDialog open onClose={goBack} contentProps={{ "data-testid": "batch-details-dialog" }} {...dialogProps}>
      <Heading fontSize={{ base: "4xl", xl: "3xl" }} fontWeight="normal" textAlign="center">
        {t("equipment:batch:details")}
      </Heading>
      <BatchPanel equipment={equipmentBatch.equipment} equipmentBatch={equipmentBatch} hideLastBatchTitle />
    </FullScreenDialog>
  );
}

/** A failed batch not yet redone: "redo" opens the wizard of its kind with the batch. */
export function FailedBatchDetails({ equipmentBatch }: { equipmentBatch: EquipmentBatch }) {
  const { navigate, goBack } = useAppNavigation();
  const routineId = equipmentBatch.testRoutine?.id;
  return (
    <BatchDetailsDialog
      equipmentBatch={equipmentBatch}
      closeButtonLabel="leave"
      onClose={goBack}
      confirmButtonLabel={t("action:redo", { label: "" }).trim()}
      onConfirm={() => navigate(routineId ? `/equipment/link-test-routine/${equipmentBatch.id}/${routineId}` : `/equipment/link/${equipmentBatch.id}`)}
    />
  );
}
