import type { ApiError } from "../../api/client";
import { t } from "../../app/i18n/t";
import { RetryErrorDialog } from "./RetryErrorDialog";
import { ErrorDialog, SuccessDialog } from "./StatusDialogs";

export interface DeleteDialogsProps {
  materialType?: string;
  entityLabel?: string;
  openDeleteDialog?: boolean;
  openDeleteSuccess?: boolean;
  onConfirmDeletion?: () => void;
  onCancelDeletion?: () => void;
  onDeletionSuccess?: () => void;
  /** A refused deletion: shown over the confirmation, whose confirm it retries; its close leaves the confirmation. */
  deletionError?: Partial<ApiError> | null;
  onDismissDeletionError?: () => void;
}

/** The confirmation before deleting a record and the success after it. */
export function DeleteDialogs({
  materialType,
  entityLabel,
  openDeleteDialog,
  openDeleteSuccess,
  onConfirmDeletion,
  onCancelDeletion,
  onDeletionSuccess,
  deletionError,
  onDismissDeletionError,
}: DeleteDialogsProps) {
  const label = entityLabel ?? materialType?.toLowerCase() ?? "";
  return (
    <>
      <ErrorDialog
        open={!!openDeleteDialog}
        animation={false}
        title={t("action:delete", { label })}
        message={t("action:deleteConfirmation", { label })}
        confirmButtonLabel="delete"
        closeButtonLabel="cancel"
        onConfirm={onConfirmDeletion}
        onClose={onCancelDeletion}
      />
      <SuccessDialog
        open={!!openDeleteSuccess}
        animation={false}
        noCloseButton
        title={t("success:entityDeleted:title", { entity: label })}
        message={t("success:entityDeleted:message", { entity: label })}
        confirmButtonLabel="leave"
        onConfirm={onDeletionSuccess}
        onCloseFromIcon={onDeletionSuccess}
      />
      <RetryErrorDialog
        open={!!deletionError}
        error={deletionError}
        onRetry={() => onConfirmDeletion?.()}
        onDismiss={() => onDismissDeletionError?.()}
        testId="deletion-failure"
      />
    </>
  );
}
