import { Flex, Text } from "@chakra-ui/react";
import type { Patient } from "../../../api/fragments/patients";
import { t } from "../../../app/i18n/t";
import { formatCpf } from "../../../ui/patients/cpf";
import { patientAgeLabel } from "../../../ui/patients/patientSummary";
import { buildCurrentStatusInfo } from "../../../ui/patients/patientStatus";
import { CardLine, PersonCard } from "../../../ui/patients/PersonCard";
import { StatusTag } from "../../../ui/patients/StatusTag";
import { eyeSideText, getSurgeryTypeName } from "../../../ui/patients/surgeryNaming";

/** One patient of the list, by its latest surgery. */
export function PatientListCard({ patient, onClick }: { patient: Patient; onClick?: () => void }) {
  const surgery = patient.lastSurgery;
  const status = buildCurrentStatusInfo(patient, surgery);
  return (
    <PersonCard
      hidePhoto
      name={patient.name}
      ageLabel={patientAgeLabel(patient.birthDate)}
      eyeSide={surgery?.eye ? eyeSideText(surgery.eye) : "-"}
      onClick={onClick}
      data-testid="patient-list-card"
    >
      <Flex justify="space-between" align="center" gap="3">
        <Text fontSize="lg">{t("plural:surgery", { count: patient.surgeriesCount ?? 0 })}</Text>
        <StatusTag label={status.statusLabel} color={status.statusColor} icon={status.statusIcon} />
      </Flex>
      <CardLine label={t("label:cpf")} value={formatCpf(patient.cpf)} />
      <CardLine label={t("label:surgeryType")} value={getSurgeryTypeName(surgery)} />
      {patient.hasPlan && patient.plan ? <CardLine label={t("label:healthInsurance")} value={patient.plan} /> : null}
    </PersonCard>
  );
}
