import { Flex, Grid, Heading, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { useNavigate } from "react-router";
import type { ApiError } from "../../../api/client";
import { useStartSurgery } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { ImageCard } from "../../../ui/devices/camera/ImageCard";
import { useQrKeyboardReader } from "../../../ui/devices/codes/useQrKeyboardReader";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { materialEntityLabel } from "../../../ui/helpers/materials";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { CardLine, PersonCard } from "../../../ui/patients/PersonCard";
import { StatusTag } from "../../../ui/patients/StatusTag";
import { getSurgeryTypeName } from "../../../ui/patients/surgeryNaming";
import { SurgeryConverter } from "../records/surgeryConverter";
import { SurgeryDialog, type SelectedPatient, type SurgeryDialogMode } from "./SurgeryDialog";
import { pendingPlace, readPlace, startRouteState, type SurgeryPlace } from "./surgeryPlaces";
import { useSurgeryCodeLookup } from "./useSurgeryCodeLookup";
import { useSurgerySections, type SurgerySection } from "./useSurgerySections";

export const SURGERY_START_PATH = "/surgery/start";

function SectionList({ section, onOpen }: { section: SurgerySection; onOpen: (summary: PatientSurgerySummary) => void }) {
  return (
    <Flex direction="column" gap="3" data-testid={`surgery-section-${section.status}`}>
      <Heading fontSize="xl">
        {t(section.title)} ({section.total})
      </Heading>
      {section.items.length > 0 ? (
        <Grid templateColumns="repeat(2, 1fr)" gap="4">
          {section.items.map((summary, index) => (
            <PersonCard
              key={`${summary.id}-${index}`}
              name={summary.name}
              ageLabel={summary.ageLabel}
              eyeSide={summary.eyeSide}
              onClick={() => onOpen(summary)}
              tag={<StatusTag label={summary.statusLabel} color={summary.statusColor} icon={summary.statusIcon} />}
            >
              <CardLine label={t("label:surgeryType")} value={getSurgeryTypeName(summary.surgery)} />
              {summary.healthPlan ? <CardLine label={t("label:healthInsurance")} value={summary.healthPlan} /> : null}
            </PersonCard>
          ))}
        </Grid>
      ) : (
        <EmptyState title={t(section.emptyText)} />
      )}
    </Flex>
  );
}

/** "/surgery": the patients waiting for surgery and the surgeries done; a wristband read opens the patient. */
export function SurgeryScreen() {
  const navigate = useNavigate();
  const { sections, loading, refetch } = useSurgerySections();
  const [item, setItem] = useState<SelectedPatient>();
  const [mode, setMode] = useState<SurgeryDialogMode>("TRIAGE");
  const [surgeryView, setSurgeryView] = useState<"DETAILS" | "DISCHARGE">("DETAILS");
  const [triageWarning, setTriageWarning] = useState(false);
  const [startFailure, setStartFailure] = useState<Partial<ApiError>>();
  const start = useStartSurgery();
  const lookup = useSurgeryCodeLookup((surgery) => {
    const summary = SurgeryConverter.toSummaryFormat(surgery);
    if (summary) go(summary, readPlace(summary));
  });
  const reading = !loading && !lookup.isLookingUp && !item && !triageWarning && !lookup.refusal;
  const { qrCode, resetQRCode } = useQrKeyboardReader(reading);

  const { refusal } = lookup;
  const go = (summary: PatientSurgerySummary, place: SurgeryPlace) => {
    if (place.kind === "triageWarning") return setTriageWarning(true);
    if (place.kind === "wizard") return void navigate(SURGERY_START_PATH, { state: startRouteState(summary) });
    setMode(place.kind === "triage" ? "TRIAGE" : "SURGERY");
    setSurgeryView(place.kind === "surgery" ? place.view : "DETAILS");
    setItem({ patientId: summary.patientId, triageId: summary.triageId, summaryData: summary });
  };

  useEffect(() => {
    const barcode = qrCode?.trim();
    if (!barcode) return;
    void lookup.lookUp(barcode).finally(resetQRCode);
    // Each read code is looked up once.
  }, [qrCode]); // eslint-disable-line react-hooks/exhaustive-deps

  const reset = () => {
    setItem(undefined);
    setMode("TRIAGE");
    setSurgeryView("DETAILS");
  };
  const close = () => {
    resetQRCode();
    if (mode === "SURGERY" && surgeryView === "DISCHARGE") return setSurgeryView("DETAILS");
    reset();
  };

  // The start is awaited: the wizard opens only once the back-end has started the surgery.
  const startSurgery = async () => {
    const summary = item?.summaryData;
    if (!summary?.id) return;
    try {
      await start.mutateAsync({ id: summary.id });
    } catch (failure) {
      setStartFailure(failure as Partial<ApiError>);
      return;
    }
    refetch();
    void navigate(SURGERY_START_PATH, { state: startRouteState(summary) });
  };

  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="surgery-screen">
      <PageHeader title={t("surgery:title")} goHome />
      <Text textAlign="center">{t("surgery:subtitle")}</Text>
      {loading ? (
        <LoadingSpinner />
      ) : (
        sections.map((section, index) => (
          <SectionList
            key={section.status}
            section={section}
            onOpen={(summary) => go(summary, index === 0 ? pendingPlace(summary) : { kind: "surgery", view: "DETAILS" })}
          />
        ))
      )}
      {item ? (
        <SurgeryDialog
          item={item}
          mode={mode}
          surgeryView={surgeryView}
          starting={start.isPending}
          onClose={close}
          onOpenDischarge={() => setSurgeryView("DISCHARGE")}
          onStart={() => void startSurgery()}
          onDischargeClosed={() => {
            reset();
            refetch();
          }}
        />
      ) : null}
      <ErrorDialog
        open={triageWarning}
        noCloseButton
        title={t("qrcode:patientStillInTriage.title")}
        message="qrcode:patientStillInTriage.message"
        confirmButtonLabel="close"
        onConfirm={() => setTriageWarning(false)}
        onClose={() => setTriageWarning(false)}
        data-testid="triage-warning"
      />
      <ErrorDialog
        open={!!lookup.refusal}
        noCloseButton
        title={t(refusal?.kind === "material" ? "qrcode:materialQrCode.title" : "qrcode:patientNotFound.title")}
        message={
          refusal?.kind === "material"
            ? t("qrcode:materialQrCode.message", { entityType: materialEntityLabel(refusal.material, false) })
            : "qrcode:patientNotFound.message"
        }
        confirmButtonLabel="close"
        onConfirm={lookup.closeRefusal}
        onClose={lookup.closeRefusal}
        data-testid="code-refusal"
      >
        {refusal?.kind === "material" ? <ImageCard image={refusal.material.photo} title={refusal.material.name ?? ""} /> : null}
      </ErrorDialog>
      <ErrorDialog
        open={!!startFailure}
        noCloseButton
        confirmButtonLabel="close"
        onConfirm={() => setStartFailure(undefined)}
        onClose={() => setStartFailure(undefined)}
        data-testid="start-surgery-error"
      >
        {startFailure?.exceptionId ? <Text color="gray.400">{startFailure.exceptionId}</Text> : null}
      </ErrorDialog>
    </Flex>
  );
}
