import { ErrorDialog } from "../../dialogs/StatusDialogs";

/** A label that could not be printed: its only button closes, and the printer can be chosen again. */
export function PrintErrorDialog({ open, onConfirm }: { open: boolean; onConfirm: () => void }) {
  return (
    <ErrorDialog
      open={open}
      noCloseIcon
      noCloseButton
      title="inspection:printError:title"
      message="inspection:printError:message"
      onConfirm={onConfirm}
      data-testid="print-error-dialog"
    />
  );
}
