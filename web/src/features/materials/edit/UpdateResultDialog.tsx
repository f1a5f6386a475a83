import type { ApiError } from "../../../api/client";
import { t } from "../../../app/i18n/t";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";

/** The outcome of an edit screen's save: "<entity> Atualizado" going back, or the failure with its retry. */
export function UpdateResultDialog({ update, entity }: { update: { isSuccess: boolean; isError: boolean; error: ApiError | null }; entity: "item" | "kit" }) {
  const { goBack } = useAppNavigation();
  return (
    <ResultDialog
      isSuccess={update.isSuccess}
      isError={update.isError}
      error={update.error}
      title={t("success:entityUpdated:title", { entity })}
      message={t("success:entityUpdated:message", { entity })}
      onConfirm={goBack}
      noCloseButton
    />
  );
}
