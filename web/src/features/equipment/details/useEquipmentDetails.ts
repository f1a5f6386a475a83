import { useState } from "react";
import { useDeleteEquipment, useEquipmentWithBatches } from "../../../api/equipment/hooks";
import { reportableError } from "../../../api/client";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

export type DeleteDialogState = "idle" | "delete" | "success";

/** The equipment with its newest batch, and its deletion while it has none. */
export function useEquipmentDetails(id: string | undefined) {
  const { navigate } = useAppNavigation();
  const query = useEquipmentWithBatches({ id: Number(id), batchInclude: { orderBy: { createdAt: "desc" }, take: 1 } }, { enabled: !!id });
  const deletion = useDeleteEquipment();
  const [dialogState, setDialogState] = useState<DeleteDialogState>("idle");
  const equipment = query.data ?? undefined;

  const handleDeleteEquipment = () => {
    if (!id || deletion.isPending) return;
    deletion.reset();
    deletion.mutate(
      { id: Number(id) },
      {
        onSuccess: () => setDialogState("success"),
        // The failure is shown by its dialog; the confirmation stays behind it for another try.
        onError: (error) => console.error("Failed to delete equipment:", reportableError(error)),
      },
    );
  };

  return {
    equipment,
    isLoading: query.isLoading,
    error: query.error,
    dialogState,
    isDeleteDisabled: (equipment?.equipmentBatches?.length ?? 0) > 0 || !!equipment?.lastEquipmentBatch,
    isDeletingEquipment: deletion.isPending,
    deletionError: deletion.isError ? deletion.error : undefined,
    dismissDeletionError: deletion.reset,
    handleDeleteEquipment,
    handleNavigateToEquipmentList: () => navigate("/equipment"),
    dialogActions: { openDeleteDialog: () => setDialogState("delete"), closeDialog: () => setDialogState("idle") },
  };
}
