import { Flex, Heading, Text } from "@chakra-ui/react";
import { useSurgery } from "../../../api/surgery/hooks";
import { capitalize } from "../../../app/i18n/letterCase";
import { t } from "../../../app/i18n/t";
import { FormProvider } from "../../../ui/form/FormProvider";
import { DateFormatKey, formatDate } from "../../../ui/helpers/dates";
import { Tag } from "../../../ui/layout/Tag";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { PatientSummaryCard } from "../../../ui/patients/PatientSummaryCard";
import { getSurgeryTypeName } from "../../../ui/patients/surgeryNaming";
import { MedicalRecordPanel } from "../medical-record/MedicalRecordPanel";
import { MEDICAL_RECORD_SCHEMA } from "../records/medicalRecordSchema";
import { teamRows } from "./teamRows";
import { RequestFailure } from "../../../ui/RequestFailure";

export interface SurgeryDetailsPanelProps {
  summaryData: PatientSurgerySummary;
  title?: string;
  showPatientDetailsButton?: boolean;
}

/** One surgery in full: the patient, the read-only medical record, the team, the times and the materials. */
export function SurgeryDetailsPanel({ summaryData, title, showPatientDetailsButton }: SurgeryDetailsPanelProps) {
  const query = useSurgery({ id: summaryData.id ?? summaryData.surgeryId });
  const surgery = query.data;
  if (!surgery) return query.isError ? <RequestFailure request={query} /> : null;
  const started = surgery.startedAt;
  return (
    <FormProvider
      key={summaryData.patientId}
      formSchema={MEDICAL_RECORD_SCHEMA}
      defaultValues={{
        ...summaryData.medicalRecord,
        observations: summaryData.medicalRecord.observations ?? [],
        currentObservationText: "",
        currentObservationPhoto: null,
      }}
      data-testid="surgery-details-panel"
    >
      <Flex direction="column" gap="6" px={{ base: 4, lg: 8 }}>
        {title ? (
          <Heading textAlign="center" fontWeight="normal">
            {title}
          </Heading>
        ) : null}
        <PatientSummaryCard data={summaryData} showPatientDetailsButton={showPatientDetailsButton} />
        <MedicalRecordPanel isReadOnly />
        <Flex direction="column" gap="3" p="4" borderWidth="1px" borderRadius="xl" data-testid="surgery-details-box">
          <Text fontWeight="bold">{t("surgery:surgeryNameLabel")}</Text>
          <Tag bg={surgery.surgeryType?.color ?? "gray.500"} alignSelf="flex-start">
            <Text as="span" lineClamp={1}>
              {getSurgeryTypeName(surgery)}
            </Text>
          </Tag>
          {teamRows(surgery).map((row) => (
            <Flex key={row.caption} justify="space-between" align="center" gap="3" data-testid="team-row">
              <Text lineClamp={2}>{row.names}</Text>
              <Tag colorPalette={row.color}>{row.caption}</Tag>
            </Flex>
          ))}
          {started ? (
            <Flex justify="space-between" data-testid="surgery-dates">
              <Text>{capitalize(formatDate(started, DateFormatKey.WITH_SHORT_WEEKDAY))}</Text>
              <Text>
                {formatDate(started, DateFormatKey.TIME)} às {surgery.finishedAt ? formatDate(surgery.finishedAt, DateFormatKey.TIME) : ""}
              </Text>
            </Flex>
          ) : null}
          <Text>
            {t("surgery:materialsNumberLabel")}: {surgery.materials?.length ?? 0}
          </Text>
          <Text>
            {t("label:observation")}: {surgery.observation ? surgery.observation.toUpperCase() : t("surgery:noObservation")}
          </Text>
        </Flex>
      </Flex>
    </FormProvider>
  );
}
