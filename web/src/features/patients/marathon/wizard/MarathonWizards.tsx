import { CheckCheck, Pencil, Printer, QrCode } from "lucide-react";
import { useMemo } from "react";
import { useFinishSurgeryMarathon, useStartSurgeryMarathon } from "../../../../api/surgeryMarathon/hooks";
import { t } from "../../../../app/i18n/t";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { DRAFT_STORES } from "../../../../ui/drafts/draftStores";
import { FormAction } from "../../../../ui/drafts/FormAction";
import { FormProvider } from "../../../../ui/form/FormProvider";
import { useFormContext } from "../../../../ui/form/formContext";
import { toOption } from "../../../../ui/form/options";
import { DateFormatKey, formatDate } from "../../../../ui/helpers/dates";
import { Stepper } from "../../../../ui/wizard/Stepper";
import { MarathonConverter } from "../form/MarathonConverter";
import type { MarathonFormValues } from "../form/marathonForm";
import { MARATHON_FINISH_SCHEMA, MARATHON_START_SCHEMA } from "../form/marathonSchemas";
import { MarathonAction } from "../marathonRules";
import { MarathonConferenceStep, type MarathonSubmission } from "./MarathonConferenceStep";
import { MarathonFinalStep } from "./MarathonFinalStep";
import { MarathonInputStep } from "./MarathonInputStep";
import { MarathonPrintStep } from "./MarathonPrintStep";
import { MarathonReadStep } from "./MarathonReadStep";

/** The conference's index: a step past it is no longer worth a draft (the marathon was sent). */
const CONFERENCE_STEP = 2;

function MarathonSteps({ action, submission, showMarathonInfo }: { action: MarathonAction; submission: MarathonSubmission; showMarathonInfo: boolean }) {
  const { draftForm, handleCloseForm } = useFormContext();
  const steps = useMemo(
    () => [
      { title: t("step:stock:input"), icon: <Pencil />, component: <MarathonInputStep action={action} showMarathonInfo={showMarathonInfo} /> },
      { title: t("step:common:read"), icon: <QrCode />, component: <MarathonReadStep action={action} /> },
      { title: t("step:common:conference"), icon: <CheckCheck />, component: <MarathonConferenceStep action={action} submission={submission} /> },
      { title: t("step:common:print"), icon: <Printer />, component: <MarathonPrintStep action={action} /> },
      { component: <MarathonFinalStep /> },
    ],
    [action, submission, showMarathonInfo],
  );
  const { setDraftStep } = draftForm;
  const recordStep = (step: number) => {
    if (step <= CONFERENCE_STEP) setDraftStep(step);
  };
  return (
    <Stepper
      steps={steps}
      saveOnIndexStore
      setDraftStep={recordStep}
      defaultStep={draftForm.isRestoredForm ? Math.min(draftForm.draftStep, CONFERENCE_STEP) : 0}
      onClose={handleCloseForm}
      data-action={action}
    />
  );
}

/** One mutation as the conference sends it: resolves on the answer, rejects on a failure. */
function useSubmission(
  mutation: ReturnType<typeof useStartSurgeryMarathon> | ReturnType<typeof useFinishSurgeryMarathon>,
  toInput: (values: MarathonFormValues) => object,
): MarathonSubmission {
  const { mutateAsync, isPending, isError, error } = mutation;
  return useMemo(
    () => ({ send: (values) => mutateAsync({ input: toInput(values) } as never), isPending, isError, error }),
    [mutateAsync, toInput, isPending, isError, error],
  );
}

function MarathonWizard({
  action,
  defaultValues,
  submission,
  showMarathonInfo,
}: {
  action: MarathonAction;
  defaultValues: MarathonFormValues;
  submission: MarathonSubmission;
  showMarathonInfo: boolean;
}) {
  return (
    <FormProvider<MarathonFormValues>
      formSchema={action === MarathonAction.START ? MARATHON_START_SCHEMA : MARATHON_FINISH_SCHEMA}
      action={FormAction.MARATHON}
      indexDBStore={DRAFT_STORES.surgeryMarathon}
      // Each wizard keeps its own draft: a finish never resumes a start's materials.
      draftId={action}
      defaultValues={defaultValues}
      shouldFocusError={false}
    >
      <MarathonSteps action={action} submission={submission} showMarathonInfo={showMarathonInfo} />
    </FormProvider>
  );
}

/** "/surgery-marathon/start": the materials that arrived at the unit. */
export function MarathonStartWizard() {
  const { currentSurgeryMarathon } = useSessionContext();
  const submission = useSubmission(useStartSurgeryMarathon(), MarathonConverter.toStartApiFormat);
  const defaultValues = useMemo(() => {
    const location = toOption(currentSurgeryMarathon?.location);
    return location ? { location } : {};
  }, []); // eslint-disable-line react-hooks/exhaustive-deps
  return (
    <MarathonWizard action={MarathonAction.START} defaultValues={defaultValues} submission={submission} showMarathonInfo={!!currentSurgeryMarathon?.location} />
  );
}

/** "/surgery-marathon/finish": the materials that leave for a target unit on a date. */
export function MarathonFinishWizard() {
  const { currentSurgeryMarathon } = useSessionContext();
  const submission = useSubmission(useFinishSurgeryMarathon(), MarathonConverter.toFinishApiFormat);
  const defaultValues = useMemo(() => {
    const location = toOption(currentSurgeryMarathon?.location);
    return { dispatchDate: formatDate(new Date(), DateFormatKey.ISO_DATE), ...(location ? { location } : {}) };
  }, []); // eslint-disable-line react-hooks/exhaustive-deps
  return <MarathonWizard action={MarathonAction.FINISH} defaultValues={defaultValues} submission={submission} showMarathonInfo />;
}
