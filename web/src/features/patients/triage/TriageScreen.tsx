import { Flex, Text } from "@chakra-ui/react";
import { useState } from "react";
import type { Triage } from "../../../api/fragments/patients";
import { useActiveTriageByPatientBarcode, useInitTriage } from "../../../api/triage/hooks";
import { t } from "../../../app/i18n/t";
import { ErrorDialog, SuccessDialog } from "../../../ui/dialogs/StatusDialogs";
import { PageHeader } from "../../../ui/layout/PageHeader";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import type { PatientSurgerySummary } from "../../../ui/patients/patientSummary";
import { PatientCameraCodeButton } from "../sections/PatientCameraCodeButton";
import { PatientCodeErrorDialog } from "../sections/PatientCodeErrorDialog";
import { PatientSectionLists } from "../sections/PatientSectionLists";
import { PatientSectionsProvider } from "../sections/PatientSectionsProvider";
import { usePatientBarcodeLookup } from "../sections/usePatientBarcodeLookup";
import { useTriageSections } from "../sections/usePatientSections";
import { TriageConverter } from "./triageConverter";
import { TriageDialog, type OpenTriage } from "./TriageDialog";

function TriageScreenBody() {
  const [item, setItem] = useState<OpenTriage>();
  const [startFailure, setStartFailure] = useState<string>();
  const [finished, setFinished] = useState(false);
  const initTriage = useInitTriage();

  const openPatient = (patientId: number, triageId: number | undefined, summaryData: PatientSurgerySummary | undefined) => {
    if (!triageId || !summaryData) return false;
    const opened = { patientId, triageId, summaryData };
    if (summaryData.triageStatus === "DONE" || summaryData.triageStartedAt) {
      setItem(opened);
      return true;
    }
    initTriage.mutate({ id: triageId }, { onSuccess: () => setItem(opened), onError: (error) => setStartFailure(error.exceptionId ?? "") });
    return true;
  };

  const { sections, loading, refetch } = useTriageSections(openPatient);
  const lookup = usePatientBarcodeLookup<Triage>({
    // A patient open or being opened takes no other wristband.
    enableQRCodeScanner: !loading && !item && !initTriage.isPending && startFailure === undefined,
    graphqlRequest: useActiveTriageByPatientBarcode,
    onSuccess: (triage) => {
      const summary = TriageConverter.toSummaryFormat(triage);
      if (!openPatient(triage.patientId ?? summary?.patientId ?? 0, triage.id, summary)) lookup.resetScannedBarcode();
    },
  });

  const close = () => {
    setItem(undefined);
    refetch();
    lookup.resetScannedBarcode();
  };
  const clearStartFailure = () => {
    setStartFailure(undefined);
    lookup.resetScannedBarcode();
  };

  if (initTriage.isPending) return <LoadingSpinner full h="full" />;
  return (
    <Flex direction="column" flex="1" minH="0" gap="4" px={{ base: 4, lg: 8 }} pb="6" data-testid="triage-screen">
      <PageHeader title={t("triage:triage")} goHome>
        <PatientCameraCodeButton disabled={loading} lookup={lookup} />
      </PageHeader>
      <Text textAlign="center">{t("triage:scanQRCode")}</Text>
      <ListHeader entityLabel="patient" />
      <PatientSectionLists sections={sections} />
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
        <SuccessDialog
          open
          animation={false}
          title="success:triageFinished.title"
          message="success:triageFinished.message"
          confirmButtonLabel="leave"
          noCloseButton
          onConfirm={() => setFinished(false)}
          onClose={() => setFinished(false)}
        />
      ) : null}
      <PatientCodeErrorDialog lookup={lookup} />
      {startFailure !== undefined && !lookup.openQRCodeErrorDialog ? (
        <ErrorDialog
          open
          noCloseButton
          message={startFailure ? <Text color="gray.500">{startFailure}</Text> : undefined}
          confirmButtonLabel="close"
          onConfirm={clearStartFailure}
          onClose={clearStartFailure}
          data-testid="start-triage-error"
        />
      ) : null}
    </Flex>
  );
}

/** The triage screen: a wristband read or a tapped patient opens the patient's triage. */
export function TriageScreen() {
  return (
    <PatientSectionsProvider>
      <TriageScreenBody />
    </PatientSectionsProvider>
  );
}
