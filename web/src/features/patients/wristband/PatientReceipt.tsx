import { Box, Flex, Text } from "@chakra-ui/react";
import { forwardRef, type ReactNode } from "react";
import type { Patient, Surgery } from "../../../api/fragments/patients";
import { t } from "../../../app/i18n/t";
import { useSessionContext } from "../../../app/session/sessionContext";
import { DateFormatKey, formatDate, formatDateOnly } from "../../../ui/helpers/dates";
import { Logo } from "../../../ui/Logo";
import { formatCpf } from "../../../ui/patients/cpf";
import { eyeSideText, getSurgeryTypeName, getSurgeryTypeObservation } from "../../../ui/patients/surgeryNaming";
import { UserAvatar } from "../../../ui/shell/UserAvatar";

function Line({ label, children }: { label: string; children: ReactNode }) {
  return (
    <Text>
      <b>{label}:</b> {children}
    </Text>
  );
}

function Section({ title, children, minH }: { title?: string; children: ReactNode; minH?: string }) {
  return (
    <Flex direction="column" gap="1" p="3" borderWidth="1px" borderColor="gray.400" borderRadius="md" minH={minH}>
      {title ? <Text fontWeight="bold">{title}</Text> : null}
      {children}
    </Flex>
  );
}

/** The registration receipt: one printed page, hidden on screen. */
export const PatientReceipt = forwardRef<HTMLDivElement, { patient: Patient; surgery: Surgery }>(function PatientReceipt({ patient, surgery }, ref) {
  const { authUser } = useSessionContext();
  const lens = getSurgeryTypeObservation(surgery);
  return (
    <Box display="none">
      <Flex ref={ref} direction="column" gap="4" p="8" textTransform="uppercase" style={{ breakAfter: "page" }} data-testid="patient-receipt">
        <Flex align="center" gap="6">
          <Logo variant="horizontal" h="80px" />
          <Text fontSize="xl" fontWeight="bold">
            {t("patient:registeredReceipt")}
          </Text>
        </Flex>
        <Section>
          <Line label={t("label:fullName")}>{patient.name}</Line>
          <Line label={t("label:cpf")}>{formatCpf(patient.cpf)}</Line>
          <Line label={t("label:birthDate")}>{formatDateOnly(patient.birthDate)}</Line>
          {patient.hasPlan && patient.plan ? <Line label={t("surgery:insuranceInform")}>{patient.plan}</Line> : null}
          <Line label={t("label:type")}>{eyeSideText(surgery.eye) || "—"}</Line>
        </Section>
        <Section title={t("common:observations")} minH="200px">
          <Text whiteSpace="pre-line">{patient.observation}</Text>
        </Section>
        <Section title={t("surgery:surgeryInformation")}>
          <Line label={t("label:surgeryType")}>{getSurgeryTypeName(surgery)}</Line>
          {lens.value ? <Line label={lens.label}>{lens.value}</Line> : null}
        </Section>
        <Flex justify="space-between" align="center">
          {patient.createdAt ? (
            <Flex direction="column">
              <Text>{t("external-material:print:creationDate", { date: formatDate(patient.createdAt, DateFormatKey.DATE) })}</Text>
              <Text>{t("external-material:print:creationTime", { time: formatDate(patient.createdAt, DateFormatKey.TIME) })}</Text>
            </Flex>
          ) : (
            <span />
          )}
          <Flex align="center" gap="3">
            <UserAvatar name={authUser?.user?.name} photo={authUser?.user?.photo} size="md" />
            <Text>{authUser?.user?.name}</Text>
          </Flex>
        </Flex>
      </Flex>
    </Box>
  );
});
