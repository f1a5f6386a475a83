import { Flex } from "@chakra-ui/react";
import { CircleCheck, Clock } from "lucide-react";
import { useNavigate } from "react-router";
import { t } from "../../app/i18n/t";
import { useSessionContext } from "../../app/session/sessionContext";
import { OutlineButton } from "../buttons/OutlineButton";
import { DateFormatKey, formatDate } from "../helpers/dates";
import type { PatientSurgerySummary } from "./patientSummary";
import { CardLine, PersonCard } from "./PersonCard";
import { StatusTag } from "./StatusTag";
import { getSurgeryTypeName, getSurgeryTypeObservation } from "./surgeryNaming";

export interface PatientSummaryCardProps {
  data: PatientSurgerySummary;
  options?: { isPrinting?: boolean };
  showPatientDetailsButton?: boolean;
  onClose?: () => void;
}

/** One patient's surgery at a glance; nothing while nobody is signed in. */
export function PatientSummaryCard({ data, options, showPatientDetailsButton, onClose }: PatientSummaryCardProps) {
  const { authUser } = useSessionContext();
  const navigate = useNavigate();
  if (!authUser) return null;
  const { surgery } = data;
  const lens = getSurgeryTypeObservation(surgery);
  const discharged = !!surgery.dischargedAt;
  const printing = options?.isPrinting;
  return (
    <PersonCard
      name={data.name}
      ageLabel={data.ageLabel}
      eyeSide={data.eyeSide.toUpperCase()}
      onClick={onClose}
      p={printing ? "3" : "5"}
      gap={printing ? "1" : "3"}
      data-testid="patient-summary-card"
    >
      <CardLine label={t("label:surgeryType")} value={getSurgeryTypeName(surgery)} />
      {data.healthPlan ? <CardLine label={t("label:healthInsurance")} value={data.healthPlan} /> : null}
      {lens.value ? <CardLine label={lens.label} value={lens.value} /> : null}
      {discharged ? (
        <CardLine label={t("label:dischargedAt")} value={formatDate(surgery.dischargedAt, DateFormatKey.DATE_TIME)} testId="summary-discharged-at" />
      ) : null}
      {data.observation ? <CardLine label={t("label:observation")} value={data.observation.toUpperCase()} /> : null}
      <Flex justify="space-between" align="center" gap="3" wrap="wrap">
        {showPatientDetailsButton ? (
          <OutlineButton flex="none" onClick={() => void navigate(`/patient/view/${data.patientId}`)}>
            {t("action:view", { label: t("label:patient") })}
          </OutlineButton>
        ) : null}
        <StatusTag label={data.statusLabel} color={data.statusColor} icon={discharged ? CircleCheck : Clock} />
      </Flex>
    </PersonCard>
  );
}
