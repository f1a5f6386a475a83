import { Button, Flex } from "@chakra-ui/react";
import { useState } from "react";
import { useFinishTriage } from "../../../api/triage/hooks";
import { t } from "../../../app/i18n/t";
import { FinishButton } from "../../../ui/form/FinishButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { useViewStartsAtTop } from "../../../ui/layout/useViewStartsAtTop";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { MedicalRecordFormValues } from "../../../ui/patients/medicalRecordForm";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { ObservationCloseButton } from "../observations/ObservationCloseButton";
import { hasAnyChecklistFlag } from "../observations/observationList";
import { PatientDetailsPanel } from "../observations/PatientDetailsPanel";
import { UnsavedObservationDialog } from "../observations/UnsavedObservationDialog";
import { MEDICAL_RECORD_SCHEMA } from "../records/medicalRecordSchema";
import { CancelSurgeryDialog } from "../surgery-cancel/CancelSurgeryDialog";
import { TriageConverter } from "./triageConverter";

export interface OpenTriage {
  patientId: number;
  triageId: number;
  summaryData: PatientSurgerySummary;
}

type TriageView = "DETAILS" | "OBSERVATION";

export const TRIAGE_FORM_ID = "form.provider.triage";

/** Finishes the triage once the form is valid and some checklist answer is yes. */
function FinishTriageButton({ disabled }: { disabled: boolean }) {
  const { form } = useFormContext<MedicalRecordFormValues>();
  const values = form.watch();
  const refused = disabled || !form.formState.isValid || !hasAnyChecklistFlag(values);
  return (
    <FinishButton form={TRIAGE_FORM_ID} disabled={refused} data-testid="finish-triage">
      {t("action:finish", { label: t("triage:triage") })}
    </FinishButton>
  );
}

interface TriageFooterProps {
  readOnly: boolean;
  view: TriageView;
  setView: (view: TriageView) => void;
  cancelAllowed: boolean;
  onCancelSurgery: () => void;
  onLeave: () => void;
  pending: boolean;
}

function TriageFooter({ readOnly, view, setView, cancelAllowed, onCancelSurgery, onLeave, pending }: TriageFooterProps) {
  const [unsavedOpen, setUnsavedOpen] = useState(false);
  const details = () => setView("DETAILS");
  let buttons;
  if (readOnly) {
    buttons = (
      <>
        {view === "OBSERVATION" ? <OutlineButton onClick={details}>{t("action:back")}</OutlineButton> : null}
        <OutlineButton onClick={onLeave}>{t("action:leave")}</OutlineButton>
        {cancelAllowed ? (
          <Button colorPalette="red" size="2xl" onClick={onCancelSurgery} data-testid="cancel-surgery">
            {t("action:cancel", { label: t("label:surgery") })}
          </Button>
        ) : null}
      </>
    );
  } else if (view === "OBSERVATION") {
    buttons = (
      <>
        <ObservationCloseButton avoidToDisable caption={t("action:close")} onOpenUnsavedDialog={() => setUnsavedOpen(true)} onSave={details} />
        <UnsavedObservationDialog open={unsavedOpen} onClose={() => setUnsavedOpen(false)} />
      </>
    );
  } else {
    buttons = (
      <>
        <OutlineButton onClick={() => setView("OBSERVATION")} data-testid="open-observations">
          {t("action:add", { label: t("label:observation") })}
        </OutlineButton>
        <FinishTriageButton disabled={pending} />
      </>
    );
  }
  return <FooterBar data-testid="triage-footer">{buttons}</FooterBar>;
}

/** One patient's triage: the record to fill in and finish, or read-only once done. */
export function TriageDialog({ item, onClose, onFinished }: { item: OpenTriage; onClose: () => void; onFinished: () => void }) {
  const finish = useFinishTriage();
  const [view, setView] = useState<TriageView>("DETAILS");
  const recordBox = useViewStartsAtTop<HTMLDivElement>(view);
  const [cancelOpen, setCancelOpen] = useState(false);
  const readOnly = !!item.triageId && item.summaryData.triageStatus === "DONE";
  const surgery = item.summaryData.surgery;
  const cancelAllowed = !!surgery?.id && !surgery.startedAt;

  const close = () => (view === "OBSERVATION" ? setView("DETAILS") : onClose());
  const submit = (values: MedicalRecordFormValues) => {
    if (view === "OBSERVATION") return setView("DETAILS");
    finish.mutate(
      { finishTriageInput: TriageConverter.finishTriageToApiFormat(item.triageId, values) },
      {
        onSuccess: onFinished,
        // The form stays as typed, so the result dialog's retry sends it again.
        onError: (error) => console.error("Error finishing triage:", error.message),
      },
    );
  };
  const record = item.summaryData.medicalRecord;
  return (
    <>
      <FullScreenDialog
        open
        onClose={close}
        onCloseFromIcon={close}
        closeIconKeepsOpen
        noConfirmButton
        noCloseButton
        // The record scrolls in its own box above the footer, which no field ever slides under.
        contentProps={{ overflowY: "hidden" }}
        data-testid="triage-dialog"
      >
        <FormProvider<MedicalRecordFormValues>
          key={item.patientId}
          id={TRIAGE_FORM_ID}
          action="edition"
          mode="onChange"
          formSchema={MEDICAL_RECORD_SCHEMA}
          defaultValues={{ ...record, observations: record.observations ?? [], currentObservationText: "", currentObservationPhoto: null }}
          onSubmit={submit}
          px={{ base: 4, lg: 8 }}
          mb="0"
          display="flex"
          flexDirection="column"
          flex="1"
          minH="0"
        >
          <Flex ref={recordBox} direction="column" flex="1" minH="0" overflowY="auto" data-testid="triage-record">
            {finish.isPending ? (
              <LoadingSpinner full h="full" />
            ) : (
              <PatientDetailsPanel
                patientId={item.patientId}
                triageId={item.triageId}
                summaryData={item.summaryData}
                isObservationOpen={view === "OBSERVATION"}
                onOpenObservation={() => setView("OBSERVATION")}
                closeObservationDialog={() => setView("DETAILS")}
                isReadOnly={readOnly}
              />
            )}
          </Flex>
          <TriageFooter
            readOnly={readOnly}
            view={view}
            setView={setView}
            cancelAllowed={cancelAllowed}
            onCancelSurgery={() => setCancelOpen(true)}
            onLeave={close}
            pending={finish.isPending}
          />
          <ResultDialog showErrorOnly isError={finish.isError} error={finish.error} />
        </FormProvider>
      </FullScreenDialog>
      {cancelAllowed ? <CancelSurgeryDialog surgeryId={surgery.id} open={cancelOpen} onClose={() => setCancelOpen(false)} /> : null}
    </>
  );
}
