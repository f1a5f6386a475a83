import { Flex, Heading } from "@chakra-ui/react";
import { useEffect, useRef } from "react";
import { t } from "../../../app/i18n/t";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { PatientSummaryCard } from "../../../ui/patients/PatientSummaryCard";
import { MedicalRecordPanel } from "../medical-record/MedicalRecordPanel";
import { ObservationsEditor } from "./ObservationsEditor";

export interface PatientDetailsPanelProps {
  patientId?: number;
  triageId?: number;
  summaryData?: PatientSurgerySummary;
  isObservationOpen: boolean;
  isObservationPhotoOpen?: boolean;
  onOpenObservation?: () => void;
  closeObservationDialog?: () => void;
  isReadOnly?: boolean;
}

/** A patient's summary and medical record, or in their place the record's observations. */
export function PatientDetailsPanel({
  summaryData,
  isObservationOpen,
  isObservationPhotoOpen = false,
  onOpenObservation,
  closeObservationDialog,
  isReadOnly = false,
}: PatientDetailsPanelProps) {
  const frame = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (isObservationOpen) frame.current?.scrollIntoView?.({ block: "start" });
  }, [isObservationOpen]);
  if (!summaryData) return null;
  return (
    <Flex ref={frame} direction="column" gap="6" w="full" data-testid="patient-details-panel">
      <Heading fontSize="2xl">{isObservationOpen ? t("common:observations") : t("triage:details")}</Heading>
      {isObservationOpen ? (
        <ObservationsEditor isReadOnly={isReadOnly} saveOnlyImage={isObservationPhotoOpen} closeObservationDialog={closeObservationDialog} />
      ) : (
        <>
          <PatientSummaryCard data={summaryData} showPatientDetailsButton />
          <MedicalRecordPanel isReadOnly={isReadOnly} onObservationsClick={isReadOnly ? onOpenObservation : undefined} />
        </>
      )}
    </Flex>
  );
}
