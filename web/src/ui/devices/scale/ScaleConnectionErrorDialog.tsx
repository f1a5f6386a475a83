import { ErrorDialog } from "../../dialogs/StatusDialogs";

/** The lost-connection dialog; its button reloads the whole page, the only way out of the error. */
export function ScaleConnectionErrorDialog({ hasScaleError }: { hasScaleError: boolean }) {
  return (
    <ErrorDialog
      open={hasScaleError}
      noCloseButton
      noCloseIcon
      title="scale:connectionError:title"
      message="scale:connectionError:message"
      onConfirm={() => window.location.reload()}
      contentProps={{ pt: 40 }}
    />
  );
}
