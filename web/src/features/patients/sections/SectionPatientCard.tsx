import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { CardLine, PersonCard } from "../../../ui/patients/PersonCard";
import { StatusTag } from "../../../ui/patients/StatusTag";
import { SurgeryConverter } from "../records/surgeryConverter";

/** A patient of a section: name, age, eye, status, surgery type and plan. */
export function SectionPatientCard({ summary, onClick }: { summary: PatientSurgerySummary; onClick: () => void }) {
  const { authUser } = useSessionContext();
  if (!authUser) return null;
  return (
    <PersonCard
      name={summary.name}
      ageLabel={summary.ageLabel}
      eyeSide={summary.eyeSide}
      onClick={onClick}
      tag={<StatusTag label={summary.statusLabel} color={summary.statusColor} icon={summary.statusIcon} />}
    >
      <CardLine label={t("label:surgeryType")} value={SurgeryConverter.getSurgeryTypeName(summary.surgery)} />
      {summary.healthPlan ? <CardLine label={t("label:healthInsurance")} value={summary.healthPlan} /> : null}
    </PersonCard>
  );
}
