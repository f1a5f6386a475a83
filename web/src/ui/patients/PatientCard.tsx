import type { FlexProps } from "@chakra-ui/react";
import type { Patient } from "../../api/fragments/patients";
import { t } from "../../app/i18n/t";
import { formatDateOnly } from "../helpers/dates";
import { formatCpf } from "./cpf";
import { patientAgeLabel } from "./patientSummary";
import { buildCurrentStatusInfo } from "./patientStatus";
import { CardLine, PersonCard } from "./PersonCard";
import { StatusTag } from "./StatusTag";
import { eyeSideText } from "./surgeryNaming";

/** The surgery a patient's cards and wristband speak of: the open one, else the latest. */
export function currentSurgeryOf(patient: Pick<Patient, "pendingSurgery" | "lastSurgery">) {
  return patient.pendingSurgery ?? patient.lastSurgery ?? undefined;
}

/** A patient record on a card: CPF, birth date, plan, observation and status. */
export function PatientCard({ patient, ...frame }: { patient: Patient } & Omit<FlexProps, "children" | "onClick">) {
  const surgery = currentSurgeryOf(patient);
  const status = buildCurrentStatusInfo(patient, surgery);
  return (
    <PersonCard
      name={patient.name}
      ageLabel={patientAgeLabel(patient.birthDate)}
      eyeSide={surgery?.eye ? eyeSideText(surgery.eye).toUpperCase() : "-"}
      tag={<StatusTag label={status.statusLabel} color={status.statusColor} icon={status.statusIcon} />}
      data-testid="patient-card"
      {...frame}
    >
      <CardLine label={t("label:cpf")} value={patient.cpf ? formatCpf(patient.cpf) : "-"} testId="patient-card-cpf" />
      <CardLine label={t("label:birthDate")} value={formatDateOnly(patient.birthDate) || "-"} testId="patient-card-birth" />
      {patient.hasPlan && patient.plan ? <CardLine label={t("label:healthInsurance")} value={patient.plan} /> : null}
      {patient.observation ? <CardLine label={t("label:observation")} value={patient.observation.toUpperCase()} /> : null}
    </PersonCard>
  );
}
