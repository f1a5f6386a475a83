import { FormProvider } from "../../../ui/form/FormProvider";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import type { RecordsState } from "./useAwaitedRecords";

/**
 * The result dialog of records the back-end refused, whose retry sends them again. It has no close
 * icon: the step behind it shows nothing but its wait until the records are taken.
 */
export function RecordsFailureDialog({ state, retry }: { state: RecordsState; retry: () => Promise<void> }) {
  return (
    <FormProvider id="inspection-records">
      <ResultDialog
        showErrorOnly
        noErrorCloseIcon
        isError={state.status === "failed"}
        error={state.status === "failed" ? state.error : undefined}
        onSubmit={retry}
      />
    </FormProvider>
  );
}
