import { useState } from "react";
import { useParams } from "react-router";
import { useEquipmentBatch } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { BatchCleaningCheck } from "./BatchCleaningCheck";
import { BatchDetailsDialog, FailedBatchDetails } from "./BatchDetailsDialog";
import { BatchPeriodDialog } from "./BatchPeriodDialog";
import { RequestFailure } from "../../../ui/RequestFailure";

/** One batch, offering what its state allows next. */
export function BatchDetailsScreen() {
  const { batchId } = useParams();
  const { goBack } = useAppNavigation();
  const query = useEquipmentBatch({ id: Number(batchId) }, { enabled: !!batchId });
  const batch = query.data;
  const [periodOpen, setPeriodOpen] = useState(false);
  if (!batch) return query.isError ? <RequestFailure request={query} /> : null;
  if (batch.status === "FAILURE" && !batch.isRetried) return <FailedBatchDetails equipmentBatch={batch} />;
  if ((batch.status === "FAILURE" && batch.isRetried) || batch.isSuccess)
    return <BatchDetailsDialog equipmentBatch={batch} closeButtonLabel="leave" onClose={goBack} />;
  if (batch.isCycleFinished) return <BatchCleaningCheck />;
  return (
    <>
      {/* The finish button is pressable again once the period dialog closes unsaved. */}
      <BatchDetailsDialog
        equipmentBatch={batch}
        noCloseButton
        confirmButtonLabel={t("action:finish", { label: "" }).trim()}
        disabledConfirmButton={periodOpen}
        onConfirm={() => setPeriodOpen(true)}
      />
      {periodOpen ? <BatchPeriodDialog defaultValues={batch} onClose={() => setPeriodOpen(false)} /> : null}
    </>
  );
}
