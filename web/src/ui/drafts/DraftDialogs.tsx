import { CircleAlert } from "lucide-react";
import { keyExists, t } from "../../app/i18n/t";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import { ErrorDialog } from "../dialogs/StatusDialogs";
import { TitleBlock } from "../titles/TitleBlock";
import { articleKeyOf, type FormAction } from "./FormAction";
import type { DraftFormState } from "./useDraftForm";

/** The action's own label, else its value (which interpolation turns into a label). */
export function formActionLabel(action: FormAction): string {
  const key = `form-action:${action}`;
  return keyExists(key) ? t(key) : String(action);
}

/** The offer to continue a stored draft, and the offer to keep one when leaving. */
export function DraftDialogs({ draftForm }: { draftForm: DraftFormState }) {
  const { action } = draftForm;
  const label = formActionLabel(action);
  return (
    <>
      <FullScreenDialog
        open={draftForm.openHasDraftDialog}
        contentProps={{ pt: { base: 8, lg: 40, xl: 0 } }}
        confirmButtonLabel={t("action:continue", { label })}
        closeButtonLabel={`action:beginNew:${action}`}
        onConfirm={draftForm.restoreDraftForm}
        onClose={() => void draftForm.handleDraftDeletion()}
      >
        <TitleBlock icon={CircleAlert} title={t("common:alreadyStarted", { label, suffix: t(articleKeyOf(action)) })}>
          {t(`common:previousMessage:${action}`)}
        </TitleBlock>
      </FullScreenDialog>
      <ErrorDialog
        open={draftForm.openSaveDraftDialog}
        title={t("action:cancel", { label })}
        message="common:reallyWantToLeave"
        confirmButtonLabel="action:saveToLater"
        closeButtonLabel="action:leaveWithoutSaving"
        onConfirm={draftForm.closeAndSave}
        onClose={draftForm.closeAndDiscard}
        onCloseFromIcon={() => draftForm.setOpenSaveDraftDialog(false)}
      />
    </>
  );
}
