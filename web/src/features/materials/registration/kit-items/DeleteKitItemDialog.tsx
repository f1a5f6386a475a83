import { t } from "../../../../app/i18n/t";
import { ErrorDialog } from "../../../../ui/dialogs/StatusDialogs";

/** Asks before a kit item leaves the list. */
export function DeleteKitItemDialog({ open, onConfirm, onClose }: { open: boolean; onConfirm: () => void; onClose: () => void }) {
  const entity = t("entity:item");
  return (
    <ErrorDialog
      open={open}
      title={t("action:delete", { label: entity })}
      message={t("action:deleteConfirmationWithEntity", { entity })}
      confirmButtonLabel={t("action:delete", { label: "" }).trim()}
      closeButtonLabel="back"
      onConfirm={onConfirm}
      onClose={onClose}
      onCloseFromIcon={onClose}
      data-testid="delete-kit-item-dialog"
    />
  );
}
