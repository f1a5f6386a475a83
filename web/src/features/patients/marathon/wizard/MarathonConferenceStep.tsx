import { Flex } from "@chakra-ui/react";
import { useEffect, useRef } from "react";
import type { ApiError } from "../../../../api/client";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { useFormContext } from "../../../../ui/form/formContext";
import { ResultDialog } from "../../../../ui/form/ResultDialog";
import { CountBar } from "../../../../ui/lists/CountBar";
import { SuccessTitleBlock } from "../../../../ui/titles/TitleBlock";
import { SuccessAnimation } from "../../../../ui/animations/animatedIcons";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { MarathonFormValues } from "../form/marathonForm";
import { useMarathonMaterials } from "../form/useMarathonMaterials";
import { MarathonMaterialGrid } from "../MarathonMaterialGrid";
import type { MarathonAction } from "../marathonRules";

/** The mutation the conference sends: its pending state, its error, and a send that resolves once answered. */
export interface MarathonSubmission {
  send: (values: MarathonFormValues) => Promise<unknown>;
  isPending: boolean;
  isError: boolean;
  error: ApiError | null;
}

/** What the reading settled, sent as the start or finish once confirmed; the draft goes only after the answer. */
export function MarathonConferenceStep({ action, submission }: { action: MarathonAction; submission: MarathonSubmission }) {
  const { form, deleteDraftForm, setSkipSaveDraftDialog } = useFormContext<MarathonFormValues>();
  const { processedMaterials, nonProcessedMaterials, removeMaterial } = useMarathonMaterials();
  const { goToNextStep, setNextLabel, setHandleNextAction, setStepperColor, setIsStepLoading } = useStepperContext();
  const location = form.watch("location");

  // Set from the first press until the answer, so a double press sends once.
  const sending = useRef(false);
  const latest = useRef({ submission, deleteDraftForm, setSkipSaveDraftDialog, goToNextStep });
  latest.current = { submission, deleteDraftForm, setSkipSaveDraftDialog, goToNextStep };
  const submit = useRef(async () => {
    if (sending.current) return;
    sending.current = true;
    const { submission: current } = latest.current;
    try {
      await current.send(form.getValues());
      // Sent: the draft goes, and closing the wizard later offers no new one.
      await latest.current.deleteDraftForm();
      latest.current.setSkipSaveDraftDialog(true);
      latest.current.goToNextStep();
    } catch {
      // The result dialog shows the failure; the form and its draft stay as they are.
    } finally {
      sending.current = false;
    }
  }).current;

  useEffect(() => {
    setNextLabel("complete");
    setStepperColor("green");
    setHandleNextAction(() => void submit());
  }, [setNextLabel, setStepperColor, setHandleNextAction, submit]);

  // Cleared as the step goes too: the wizard moves on from the answer, which can come before the
  // pending flag has cleared here, and the next step would stay hidden behind the spinner.
  useEffect(() => {
    setIsStepLoading(submission.isPending);
    return () => setIsStepLoading(false);
  }, [submission.isPending, setIsStepLoading]);

  const title = t(`marathon:${action}:processedMaterials:title`);
  return (
    <Flex direction="column" gap="8" w="full" pb="6" data-testid="marathon-conference">
      <SuccessTitleBlock title={title} animatedIcon={<SuccessAnimation />} py="6">
        <TransText i18nKey={`marathon:${action}:processedMaterials:message`} values={{ location: location?.label ?? "" }} />
      </SuccessTitleBlock>
      <Flex direction="column" gap="6" px={{ base: 8, lg: 16 }}>
        <CountBar title={title} count={processedMaterials.length} data-testid="marathon-conference-processed" />
        <MarathonMaterialGrid
          data-testid="marathon-conference-processed-grid"
          entries={processedMaterials.map((material) => ({ key: String(material.id), material, onDelete: () => removeMaterial(material.id) }))}
        />
        {nonProcessedMaterials.length > 0 ? (
          <>
            <CountBar bg="red.500" title={t("marathon:lostMaterials")} count={nonProcessedMaterials.length} data-testid="marathon-conference-lost" />
            <MarathonMaterialGrid
              data-testid="marathon-conference-lost-grid"
              entries={nonProcessedMaterials.map((material) => ({ key: String(material.id), material }))}
            />
          </>
        ) : null}
      </Flex>
      <ResultDialog showErrorOnly isError={submission.isError} error={submission.error} onSubmit={submit} />
    </Flex>
  );
}
