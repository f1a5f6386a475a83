import { Text } from "@chakra-ui/react";
import { useNavigate } from "react-router";
import { t } from "../../../app/i18n/t";
import { ErrorDialog, SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { reportableError, type ApiError } from "../../../api/client";
import { NEW_TICKET_PATH } from "../../../ui/form/ResultDialog";
import type { DeleteDialogState } from "./useEquipmentDetails";

export interface EquipmentDeleteDialogsProps {
  dialogState: DeleteDialogState;
  onDeleteConfirm: () => void;
  onDialogClose: () => void;
  onSuccessConfirm: () => void;
  /** A deletion the back-end refused: the result dialog's error half (retry, new ticket). */
  deletionError?: Partial<ApiError>;
  onDeletionErrorClose: () => void;
}

/** The confirmation, the success and the failure of a deletion. */
export function EquipmentDeleteDialogs({
  dialogState,
  onDeleteConfirm,
  onDialogClose,
  onSuccessConfirm,
  deletionError,
  onDeletionErrorClose,
}: EquipmentDeleteDialogsProps) {
  const navigate = useNavigate();
  const label = t("entity:equipment").toLowerCase();
  return (
    <>
      <ErrorDialog
        open={dialogState === "delete" && !deletionError}
        animation={false}
        noCloseIcon
        title={t("action:delete", { label })}
        message={t("action:deleteConfirmation", { label })}
        confirmButtonLabel="delete"
        closeButtonLabel="cancel"
        onConfirm={onDeleteConfirm}
        onClose={onDialogClose}
      />
      <ErrorDialog
        open={!!deletionError}
        message="error:tryAgain"
        closeButtonLabel="tryAgain"
        confirmButtonLabel="action:openNewTicket"
        onClose={onDeleteConfirm}
        onCloseFromIcon={onDeletionErrorClose}
        onConfirm={() => void navigate(NEW_TICKET_PATH, { state: { error: reportableError(deletionError) } })}
      >
        {deletionError?.exceptionId ? (
          <Text color="gray.400" fontSize="xl" mt="auto" data-testid="exception-id">
            {deletionError.exceptionId}
          </Text>
        ) : null}
      </ErrorDialog>
      <SuccessDialog
        open={dialogState === "success"}
        animation={false}
        noCloseButton
        title={t("success:entityDeleted:title", { entity: t("entity:equipment") })}
        message={t("success:entityDeleted:message", { entity: label })}
        confirmButtonLabel="leave"
        onConfirm={onSuccessConfirm}
        onCloseFromIcon={onSuccessConfirm}
      />
    </>
  );
}
