import { Flex } from "@chakra-ui/react";
import { useState } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FormProvider } from "../../../ui/form/FormProvider";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { DischargeFlow } from "../discharge/DischargeFlow";
import { DISCHARGE_FORM_ID } from "../discharge/dischargeSchema";
import { PatientDetailsPanel } from "../observations/PatientDetailsPanel";
import { MEDICAL_RECORD_SCHEMA } from "../records/medicalRecordSchema";
import { SurgeryDetailsPanel } from "../surgery-details/SurgeryDetailsPanel";
import { CancelSurgeryDialog } from "../surgery-cancel/CancelSurgeryDialog";
import { isCancellable } from "./surgeryPlaces";

export type SurgeryDialogMode = "TRIAGE" | "SURGERY";
export type SurgeryDialogView = "DETAILS" | "OBSERVATION" | "DISCHARGE";

export interface SelectedPatient {
  patientId: number;
  triageId: number;
  summaryData: PatientSurgerySummary;
}

export interface SurgeryDialogProps {
  item: SelectedPatient;
  mode: SurgeryDialogMode;
  surgeryView: "DETAILS" | "DISCHARGE";
  /** In `TRIAGE` mode: the triage's record, or its observation list. */
  detailsView: "DETAILS" | "OBSERVATION";
  starting: boolean;
  onClose: () => void;
  onOpenObservation: () => void;
  onOpenDischarge: () => void;
  onStart: () => void;
  onDischargeClosed: () => void;
}

/** One patient of the surgery screen: the triage before the start, or the surgery with its discharge. */
export function SurgeryDialog({
  item,
  mode,
  surgeryView,
  detailsView,
  starting,
  onClose,
  onOpenObservation,
  onOpenDischarge,
  onStart,
  onDischargeClosed,
}: SurgeryDialogProps) {
  const [cancelling, setCancelling] = useState(false);
  const { summaryData } = item;
  const { surgery } = summaryData;
  const record = summaryData.medicalRecord;
  const discharged = !!surgery?.dischargedAt;
  const onDetails = mode === "SURGERY" && surgeryView === "DETAILS";
  return (
    <FullScreenDialog
      open
      onClose={onClose}
      onCloseFromIcon={onClose}
      closeIconKeepsOpen
      view={`${mode}:${mode === "TRIAGE" ? detailsView : surgeryView}`}
      data-testid="surgery-dialog"
    >
      <Flex direction="column" gap="6" w="full" px={{ base: 6, xl: 10 }}>
        {mode === "TRIAGE" ? (
          <FormProvider
            key={item.patientId}
            action="edition"
            mode="onChange"
            formSchema={MEDICAL_RECORD_SCHEMA}
            defaultValues={{ ...record, observations: record.observations ?? [], currentObservationText: "" }}
          >
            <Flex direction="column" gap="6" data-testid="surgery-triage-details">
              <PatientDetailsPanel
                patientId={item.patientId}
                triageId={item.triageId}
                summaryData={summaryData}
                isReadOnly
                isObservationOpen={detailsView === "OBSERVATION"}
                onOpenObservation={onOpenObservation}
              />
            </Flex>
          </FormProvider>
        ) : surgeryView === "DETAILS" ? (
          <SurgeryDetailsPanel summaryData={summaryData} title={t("surgery:surgeryDetailsTitle")} showPatientDetailsButton />
        ) : (
          <DischargeFlow selectedItem={item} onClose={onClose} onDischargeClose={onDischargeClosed} />
        )}
      </Flex>
      <CustomFooter>
        <OutlineButton onClick={onClose} data-testid="surgery-dialog-back">
          {t("action:back")}
        </OutlineButton>
        {onDetails && discharged ? (
          <ActionButton colorPalette="yellow" onClick={onOpenDischarge} data-testid="discharge-terms-button">
            {t("surgery:dischargeTerms:title")}
          </ActionButton>
        ) : null}
        {isCancellable(summaryData) ? (
          // The footer's own button, so it stands as tall as the buttons beside it.
          <ActionButton colorPalette="red" onClick={() => setCancelling(true)} data-testid="cancel-surgery-button">
            {t("action:cancel", { label: t("label:surgery") })}
          </ActionButton>
        ) : null}
        {mode === "TRIAGE" ? (
          <ActionButton disabled={starting} onClick={onStart} data-testid="start-surgery-button">
            {t("action:init")}
          </ActionButton>
        ) : onDetails ? (
          discharged ? null : (
            <ActionButton key="discharge-button" onClick={onOpenDischarge} data-testid="discharge-button">
              {t("surgery:dischargeButton")}
            </ActionButton>
          )
        ) : (
          // A button of its own, not the one that opened the form turned into a submit under the same tap.
          <ActionButton key="discharge-next" type="submit" form={DISCHARGE_FORM_ID} data-testid="discharge-next">
            {t("action:confirm")}
          </ActionButton>
        )}
      </CustomFooter>
      {surgery?.id ? <CancelSurgeryDialog surgeryId={surgery.id} open={cancelling} onClose={() => setCancelling(false)} /> : null}
    </FullScreenDialog>
  );
}
