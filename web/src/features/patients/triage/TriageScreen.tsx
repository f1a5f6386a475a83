import { Flex, Grid, Heading, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import type { Triage } from "../../../api/fragments/patients";
import { useActiveTriageByPatientBarcode, useInitTriage } from "../../../api/triage/hooks";
import { t } from "../../../app/i18n/t";
import { useQrKeyboardReader } from "../../../ui/devices/codes/useQrKeyboardReader";
import { ErrorDialog, SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { PersonCard, CardLine } from "../../../ui/patients/PersonCard";
import { StatusTag } from "../../../ui/patients/StatusTag";
import { getSurgeryTypeName } from "../../../ui/patients/surgeryNaming";
import { TriageConverter } from "./triageConverter";
import { TriageDialog, type OpenTriage } from "./TriageDialog";
import { useTriageSections, type TriageCard, type TriageSection } from "./useTriageSections";

function SectionPatientCard({ summary, onClick }: { summary: PatientSurgerySummary; onClick: () => void }) {
  return (
    <PersonCard
      name={summary.name}
      ageLabel={summary.ageLabel}
      eyeSide={summary.eyeSide}
      onClick={onClick}
      tag={<StatusTag label={summary.statusLabel} color={summary.statusColor} icon={summary.statusIcon} />}
    >
      <CardLine label={t("label:surgeryType")} value={getSurgeryTypeName(summary.surgery)} />
      {summary.healthPlan ? <CardLine label={t("label:healthInsurance")} value={summary.healthPlan} /> : null}
    </PersonCard>
  );
}

function SectionList({ section, onOpen }: { section: TriageSection; onOpen: (card: TriageCard) => void }) {
  return (
    <Flex direction="column" gap="3" data-testid={`triage-section-${section.status}`}>
      <Heading fontSize="xl">
        {t(section.title)} ({section.total})
      </Heading>
      {section.items.length > 0 ? (
        <Grid templateColumns="repeat(2, 1fr)" gap="4">
          {section.items.map((card, index) => (
            <SectionPatientCard key={`${card.summary.id}-${index}`} summary={card.summary} onClick={() => onOpen(card)} />
          ))}
        </Grid>
      ) : (
        <EmptyState title={t(section.emptyText)} />
      )}
    </Flex>
  );
}

/** The triage screen: a wristband read or a tapped patient opens the patient's triage. */
export function TriageScreen() {
  const { sections, loading, refetch } = useTriageSections();
  const [item, setItem] = useState<OpenTriage>();
  const [startFailure, setStartFailure] = useState<string>();
  const [notFound, setNotFound] = useState(false);
  const [finished, setFinished] = useState(false);
  const initTriage = useInitTriage();
  const lookup = useActiveTriageByPatientBarcode();
  const reading = !loading && !lookup.isPending && !initTriage.isPending && !item && !notFound && startFailure === undefined;
  const { qrCode, resetQRCode } = useQrKeyboardReader(reading);

  const open = (patientId: number, triageId: number | undefined, summaryData: PatientSurgerySummary | undefined, started: boolean) => {
    if (!triageId || !summaryData) return;
    const opened = { patientId, triageId, summaryData };
    if (summaryData.triageStatus === "DONE" || started) return setItem(opened);
    initTriage.mutate(
      { id: triageId },
      { onSuccess: () => setItem(opened), onError: (error) => setStartFailure(error.exceptionId ?? "") },
    );
  };

  useEffect(() => {
    const barcode = qrCode?.trim();
    if (!barcode) return;
    lookup.mutate(
      { barcode },
      {
        onSuccess: (triage: Triage | null) => {
          resetQRCode();
          if (!triage) return;
          const summary = TriageConverter.toSummaryFormat(triage);
          if (summary) open(triage.patientId ?? summary.patientId, triage.id, summary, !!triage.startedAt);
        },
        onError: () => {
          resetQRCode();
          setNotFound(true);
        },
      },
    );
    // Each read code is looked up once.
  }, [qrCode]);

  const close = () => {
    setItem(undefined);
    refetch();
  };

  if (initTriage.isPending) return <LoadingSpinner full h="full" />;
  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="triage-screen">
      <PageHeader title={t("triage:triage")} goHome />
      <Text textAlign="center">{t("triage:scanQRCode")}</Text>
      {loading ? <LoadingSpinner /> : sections.map((section) => <SectionList key={section.status} section={section} onOpen={({ summary, started }) => open(summary.patientId, summary.triageId, summary, started)} />)}
      {item ? (
        <TriageDialog
          key={item.patientId}
          item={item}
          onClose={close}
          onFinished={() => {
            close();
            setFinished(true);
          }}
        />
      ) : null}
      {finished ? (
        <SuccessDialog open animation={false} title="success:triageFinished.title" message="success:triageFinished.message" confirmButtonLabel="leave" noCloseButton onConfirm={() => setFinished(false)} onClose={() => setFinished(false)} />
      ) : null}
      {notFound ? (
        <ErrorDialog open noCloseButton title={t("qrcode:patientNotFound.title")} message="qrcode:patientNotFound.message" confirmButtonLabel="close" onConfirm={() => setNotFound(false)} onClose={() => setNotFound(false)} />
      ) : null}
      {startFailure !== undefined ? (
        <ErrorDialog open noCloseButton message={startFailure ? <Text color="gray.500">{startFailure}</Text> : undefined} confirmButtonLabel="close" onConfirm={() => setStartFailure(undefined)} onClose={() => setStartFailure(undefined)} />
      ) : null}
    </Flex>
  );
}
