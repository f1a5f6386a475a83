import { Flex } from "@chakra-ui/react";
import { useState } from "react";
import { useFinishTriage } from "../../../api/triage/hooks";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFormContext } from "../../../ui/form/formContext";
import { TextAreaField } from "../../../ui/form/TextField";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { MedicalRecordFormValues, ObservationValue } from "../../../ui/patients/medicalRecordForm";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { PatientSummaryCard } from "../../../ui/patients/PatientSummaryCard";
import { MEDICAL_RECORD_CHECKLIST, answerPath } from "../medical-record/checklist";
import { MedicalRecordPanel } from "../medical-record/MedicalRecordPanel";
import { MEDICAL_RECORD_SCHEMA } from "../records/medicalRecordSchema";
import { TriageConverter } from "./triageConverter";

export interface OpenTriage {
  patientId: number;
  triageId: number;
  summaryData: PatientSurgerySummary;
}

const TEXT_MAX = 200;

/** A triage may be finished once the form is valid and some checklist answer is yes. */
function hasAnyChecklistFlag(values: Partial<MedicalRecordFormValues>): boolean {
  return MEDICAL_RECORD_CHECKLIST.some((row) => {
    const path = answerPath(row);
    return path === "stroke.has" ? !!values.stroke?.has : !!values[row.field as keyof MedicalRecordFormValues];
  });
}

function FinishTriageButton({ disabled }: { disabled: boolean }) {
  const { form } = useFormContext<MedicalRecordFormValues>();
  const values = form.watch();
  const invalid = !form.formState.isValid || !hasAnyChecklistFlag(values);
  return (
    <ActionButton type="submit" form="form.provider.triage" disabled={disabled || invalid} data-testid="finish-triage">
      {t("action:finish", { label: t("triage:triage") })}
    </ActionButton>
  );
}

/** Text only: the typed observation joins the list as new, to go with the finish. */
function ObservationView({ onDone }: { onDone: () => void }) {
  const { form } = useFormContext<MedicalRecordFormValues>();
  const add = () => {
    const text = (form.getValues("currentObservationText") ?? "").trim();
    if (text) {
      const observations = form.getValues("observations") ?? [];
      const added: ObservationValue = { id: -(observations.length + 1), text, photo: null, isNew: true };
      form.setValue("observations", [...observations, added], { shouldDirty: true });
    }
    form.setValue("currentObservationText", "");
    onDone();
  };
  return (
    <Flex direction="column" gap="4" data-testid="observation-view">
      <TextAreaField name="currentObservationText" label={t("label:observation")} maxLength={TEXT_MAX} rows={4} />
      <Flex gap="4">
        <OutlineButton onClick={onDone}>{t("action:close")}</OutlineButton>
        <ActionButton onClick={add}>{t("action:add", { label: t("label:observation") })}</ActionButton>
      </Flex>
    </Flex>
  );
}

function TriageBody({ item, readOnly, pending, onLeave }: { item: OpenTriage; readOnly: boolean; pending: boolean; onLeave: () => void }) {
  const [view, setView] = useState<"DETAILS" | "OBSERVATION">("DETAILS");
  if (pending) return <LoadingSpinner full h="full" />;
  if (view === "OBSERVATION" && !readOnly) return <ObservationView onDone={() => setView("DETAILS")} />;
  return (
    <Flex direction="column" gap="6" data-testid="triage-details">
      <PatientSummaryCard data={item.summaryData} />
      <MedicalRecordPanel isReadOnly={readOnly} onObservationsClick={readOnly ? undefined : () => setView("OBSERVATION")} />
      <Flex gap="4" justify="flex-end">
        <OutlineButton onClick={onLeave}>{t("action:leave")}</OutlineButton>
        {readOnly ? null : (
          <>
            <OutlineButton onClick={() => setView("OBSERVATION")}>{t("action:add", { label: t("label:observation") })}</OutlineButton>
            <FinishTriageButton disabled={pending} />
          </>
        )}
      </Flex>
    </Flex>
  );
}

/** One patient's triage: the record to fill in and finish, or read-only once done. */
export function TriageDialog({ item, onClose, onFinished }: { item: OpenTriage; onClose: () => void; onFinished: () => void }) {
  const finish = useFinishTriage();
  const [failure, setFailure] = useState<string>();
  const readOnly = item.summaryData.triageStatus === "DONE";
  const submit = (values: MedicalRecordFormValues) => {
    finish.mutate(
      { finishTriageInput: TriageConverter.finishTriageToApiFormat(item.triageId, values) },
      {
        onSuccess: onFinished,
        // The form stays as typed, so the finish can simply be pressed again.
        onError: (error) => {
          console.error("Error finishing triage:", error);
          setFailure(error.message || t("error:tryAgain"));
        },
      },
    );
  };
  const record = item.summaryData.medicalRecord;
  return (
    <FullScreenDialog open onClose={onClose} noConfirmButton noCloseButton data-testid="triage-dialog">
      <FormProvider
        key={item.patientId}
        id="form.provider.triage"
        action="edition"
        mode="onChange"
        formSchema={MEDICAL_RECORD_SCHEMA}
        defaultValues={{ ...record, observations: record.observations ?? [], currentObservationText: "", currentObservationPhoto: null }}
        onSubmit={submit}
      >
        <TriageBody item={item} readOnly={readOnly} pending={finish.isPending} onLeave={onClose} />
      </FormProvider>
      {failure !== undefined ? (
        <ErrorDialog open noCloseButton message={failure} confirmButtonLabel="close" onConfirm={() => setFailure(undefined)} onClose={() => setFailure(undefined)} data-testid="finish-triage-error" />
      ) : null}
    </FullScreenDialog>
  );
}
