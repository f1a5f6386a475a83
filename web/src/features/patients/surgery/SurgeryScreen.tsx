import { Flex, Text } from "@chakra-ui/react";
import { useState } from "react";
import { useNavigate } from "react-router";
import type { ApiError } from "../../../api/client";
import type { Surgery } from "../../../api/fragments/patients";
import { useActiveSurgeryByPatientBarcode, useStartSurgery } from "../../../api/surgery/hooks";
import { t } from "../../../app/i18n/t";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { ListHeader } from "../../../ui/lists/ListHeader";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { SurgeryConverter } from "../records/surgeryConverter";
import { PatientCameraCodeButton } from "../sections/PatientCameraCodeButton";
import { PatientCodeErrorDialog } from "../sections/PatientCodeErrorDialog";
import { PatientSectionLists } from "../sections/PatientSectionLists";
import { PatientSectionsProvider } from "../sections/PatientSectionsProvider";
import { usePatientBarcodeLookup } from "../sections/usePatientBarcodeLookup";
import { useSurgerySections } from "../sections/usePatientSections";
import { SurgeryDialog, type SelectedPatient, type SurgeryDialogMode } from "./SurgeryDialog";
import { pendingPlace, readPlace, startRouteState, type SurgeryPlace } from "./surgeryPlaces";

export const SURGERY_START_PATH = "/surgery/start";

function SurgeryScreenBody() {
  const navigate = useNavigate();
  const [item, setItem] = useState<SelectedPatient>();
  const [mode, setMode] = useState<SurgeryDialogMode>("TRIAGE");
  const [surgeryView, setSurgeryView] = useState<"DETAILS" | "DISCHARGE">("DETAILS");
  const [detailsView, setDetailsView] = useState<"DETAILS" | "OBSERVATION">("DETAILS");
  const [triageWarning, setTriageWarning] = useState(false);
  const [startFailure, setStartFailure] = useState<Partial<ApiError>>();
  const start = useStartSurgery();

  const go = (summary: PatientSurgerySummary, place: SurgeryPlace) => {
    if (place.kind === "triageWarning") return setTriageWarning(true);
    if (place.kind === "wizard") return void navigate(SURGERY_START_PATH, { state: startRouteState(summary) });
    setMode(place.kind === "triage" ? "TRIAGE" : "SURGERY");
    setSurgeryView(place.kind === "surgery" ? place.view : "DETAILS");
    setDetailsView("DETAILS");
    setItem({ patientId: summary.patientId, triageId: summary.triageId, summaryData: summary });
  };
  const { sections, loading, refetch } = useSurgerySections(
    (summary) => go(summary, pendingPlace(summary)),
    (summary) => go(summary, { kind: "surgery", view: "DETAILS" }),
  );
  const lookup = usePatientBarcodeLookup<Surgery>({
    // A patient open, a warning or a start failure takes no other wristband.
    enableQRCodeScanner: !loading && !item && !triageWarning && !startFailure,
    graphqlRequest: useActiveSurgeryByPatientBarcode,
    onSuccess: (surgery) => {
      const summary = SurgeryConverter.toSummaryFormat(surgery);
      if (summary) go(summary, readPlace(summary));
      lookup.resetScannedBarcode();
    },
  });

  const reset = () => {
    setItem(undefined);
    setMode("TRIAGE");
    setSurgeryView("DETAILS");
    setDetailsView("DETAILS");
  };
  const close = () => {
    lookup.resetScannedBarcode();
    if (mode === "SURGERY" && surgeryView === "DISCHARGE") return setSurgeryView("DETAILS");
    if (detailsView === "OBSERVATION") return setDetailsView("DETAILS");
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
  const closeWarning = () => {
    setTriageWarning(false);
    lookup.resetScannedBarcode();
  };

  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="surgery-screen">
      <PageHeader title={t("surgery:title")} goHome>
        <PatientCameraCodeButton disabled={loading} lookup={lookup} />
      </PageHeader>
      <Text textAlign="center">{t("surgery:subtitle")}</Text>
      <ListHeader entityLabel="patient" />
      <PatientSectionLists sections={sections} />
      {item ? (
        <SurgeryDialog
          item={item}
          mode={mode}
          surgeryView={surgeryView}
          detailsView={detailsView}
          starting={start.isPending}
          onClose={close}
          onOpenObservation={() => setDetailsView("OBSERVATION")}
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
        onConfirm={closeWarning}
        onClose={closeWarning}
        data-testid="triage-warning"
      />
      <PatientCodeErrorDialog lookup={lookup} />
      <ErrorDialog
        open={!!startFailure}
        noCloseButton
        message="error:tryAgain"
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

/** "/surgery": the patients waiting for surgery and the surgeries done; a wristband read opens the patient. */
export function SurgeryScreen() {
  return (
    <PatientSectionsProvider>
      <SurgeryScreenBody />
    </PatientSectionsProvider>
  );
}
