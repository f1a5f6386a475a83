import { Flex, Grid, Text } from "@chakra-ui/react";
import { useState } from "react";
import type { Patient } from "../../../api/fragments/patients";
import { useSurgeriesLight } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { DateFormatKey, formatDate } from "../../../ui/helpers/dates";
import { CountBar } from "../../../ui/lists/CountBar";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { PatientCard } from "../../../ui/patients/PatientCard";
import { surgerySummary, type PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { buildCurrentStatusInfo } from "../../../ui/patients/patientStatus";
import { CardLine } from "../../../ui/patients/PersonCard";
import { StatusTag } from "../../../ui/patients/StatusTag";
import { getSurgeryTypeName } from "../../../ui/patients/surgeryNaming";
import { SurgeryDialog } from "./SurgeryDialog";

function SurgeryCard({ summary, onClick }: { summary: PatientSurgerySummary; onClick: () => void }) {
  const { surgery } = summary;
  const status = buildCurrentStatusInfo(surgery.patient, surgery);
  return (
    <Flex
      direction="column"
      gap="2"
      p="5"
      borderWidth="2px"
      borderColor="primary.500"
      borderRadius="2xl"
      cursor="pointer"
      role="button"
      onClick={onClick}
      data-testid="surgery-card"
    >
      <Text fontWeight="bold" textTransform="uppercase">
        {summary.eyeSide}
      </Text>
      <CardLine label={t("label:surgeryType")} value={getSurgeryTypeName(surgery)} />
      {summary.healthPlan ? <CardLine label={t("label:healthInsurance")} value={summary.healthPlan} /> : null}
      <CardLine label={t("label:createdAt")} value={formatDate(summary.createdAt, DateFormatKey.DATE_TIME)} />
      {surgery.dischargedAt ? <CardLine label={t("label:dischargedAt")} value={formatDate(surgery.dischargedAt, DateFormatKey.DATE_TIME)} /> : null}
      <StatusTag label={status.statusLabel} color={status.statusColor} icon={status.statusIcon} />
    </Flex>
  );
}

/** The patient and every surgery of theirs, newest first. */
export function PatientSurgeriesTab({ patient }: { patient: Patient }) {
  const query = useSurgeriesLight({ where: { patientId: patient.id }, orderBy: { createdAt: "desc" } });
  const [opened, setOpened] = useState<PatientSurgerySummary>();
  const surgeries = query.data ?? [];
  const summaries = surgeries.map((surgery) => surgerySummary(surgery)).filter((summary): summary is PatientSurgerySummary => !!summary);
  return (
    <Flex direction="column" gap="6" data-testid="patient-surgeries-tab">
      <PatientCard patient={patient} />
      <CountBar title={t("plural:surgery_other", { count: "" }).trim()} count={query.data ? surgeries.length : "-"} />
      {query.isPending || query.isError ? (
        <LoadingSpinner request={query} />
      ) : summaries.length > 0 ? (
        <Grid templateColumns={{ base: "repeat(2, 1fr)", "2xl": "repeat(3, 1fr)" }} gap="4">
          {summaries.map((summary) => (
            <SurgeryCard key={summary.id} summary={summary} onClick={() => setOpened(summary)} />
          ))}
        </Grid>
      ) : (
        <Text textAlign="center" color="gray.600">
          {t("patient:noSurgery")}
        </Text>
      )}
      {opened ? <SurgeryDialog summary={opened} onClose={() => setOpened(undefined)} /> : null}
    </Flex>
  );
}
