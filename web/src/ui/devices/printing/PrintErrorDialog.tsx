import { ErrorDialog } from "../../dialogs/StatusDialogs";

/** A print that failed: the only way out is back to the printer picker. */
export function PrintErrorDialog({ open, onConfirm }: { open: boolean; onConfirm: () => void }) {
  return (
    <ErrorDialog
      open={open}
      noCloseIcon
      noCloseButton
      title="inspection:printError:title"
      message="inspection:printError:message"
      onConfirm={onConfirm}
      contentProps={{ "data-testid": "print-error-dialog" }}
    />
  );
}
