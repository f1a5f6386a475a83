import type { UseMutationResult } from "@tanstack/react-query";
import { useState, type ReactNode } from "react";
import type { ApiError } from "../../../api/client";
import type { IdNameRecord, IdVariables } from "../../../api/scalars";
import { AdminFooter } from "../../../ui/buttons/AdminFooter";
import { DeleteDialogs } from "../../../ui/dialogs/DeleteDialogs";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { useHasAdministrativeAccess } from "../../../ui/shell/administrativeAccess";

export const StockDialogState = { DETAILS: "details", DELETE: "delete", SUCCESS: "success" } as const;
export type StockDialogState = (typeof StockDialogState)[keyof typeof StockDialogState];

export interface StockRecord {
  id?: number | string | null;
  materialId?: number | null;
}

type DeleteHook = (options?: { onSuccess?: () => void; onError?: (error: ApiError) => void }) => UseMutationResult<IdNameRecord, ApiError, IdVariables>;

/** The shown record's own look-up, only read here: when it failed, there is nothing to delete or edit. */
export type RecordHook = (variables: { id: number }, options: { enabled: boolean; gcTime: number }) => { isError: boolean };

/** Whether the record the details show could not be read: their own request is watched, never sent again, and kept no longer. */
export const useRecordFailed = (useRecord: RecordHook, id: number) => useRecord({ id }, { enabled: false, gcTime: 0 }).isError;

export interface StockDetailsDialogProps {
  record?: StockRecord;
  materialType: "KIT" | "ITEM";
  light?: boolean;
  useDelete: DeleteHook;
  useRecord: RecordHook;
  /** No record, state DETAILS. */
  onReset: () => void;
  onDeleted: () => void;
  tabs: (record: StockRecord & { materialId: number }, onClose: () => void) => ReactNode;
}

/** A kit's or item's details over its stock list, with delete and edit for administrators outside the light list. */
export function StockDetailsDialog({ record, materialType, light, useDelete, useRecord, onReset, onDeleted, tabs }: StockDetailsDialogProps) {
  const { navigate } = useAppNavigation();
  const isAdmin = useHasAdministrativeAccess();
  const [state, setState] = useState<StockDialogState>(StockDialogState.DETAILS);
  const reset = () => {
    setState(StockDialogState.DETAILS);
    onReset();
  };
  const deletion = useDelete({
    onSuccess: () => {
      setState(StockDialogState.SUCCESS);
      onDeleted();
    },
  });
  const recordFailed = useRecordFailed(useRecord, Number(record?.id));
  const editPath = materialType === "KIT" ? "/edit/kit/" : "/edit/item/";
  return (
    <>
      <FullScreenDialog open={!!record} noCloseIcon noBackIcon animation={false} onClose={reset}>
        {record && state === StockDialogState.DETAILS && record.materialId ? tabs(record as StockRecord & { materialId: number }, reset) : null}
        <CustomFooter>
          <AdminFooter
            hasAdministrativeAccess={!light && isAdmin && !recordFailed}
            onLeave={reset}
            onDelete={() => setState(StockDialogState.DELETE)}
            onEdit={() => navigate(`${editPath}${record?.id ?? ""}`)}
          />
        </CustomFooter>
      </FullScreenDialog>
      <DeleteDialogs
        materialType={materialType}
        openDeleteDialog={state === StockDialogState.DELETE}
        openDeleteSuccess={state === StockDialogState.SUCCESS}
        onConfirmDeletion={() => deletion.mutate({ id: Number(record?.id) })}
        onCancelDeletion={reset}
        onDeletionSuccess={reset}
        deletionError={deletion.error}
        onDismissDeletionError={deletion.reset}
      />
    </>
  );
}
