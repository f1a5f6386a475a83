import { Flex } from "@chakra-ui/react";
import { Hourglass } from "lucide-react";
import { useState } from "react";
import { useParams } from "react-router";
import type { Patient } from "../../../api/fragments/patients";
import { useDeletePatient, usePatient } from "../../../api/patients/hooks";
import { AdminFooter } from "../../../ui/buttons/AdminFooter";
import { DeleteDialogs } from "../../../ui/dialogs/DeleteDialogs";
import { RetryErrorDialog } from "../../../ui/dialogs/RetryErrorDialog";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { NotFoundPage } from "../../../ui/shell/NotFoundPage";
import { TabbedPage } from "../../../ui/tabs/TabbedPage";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { WristbandTab } from "../wristband/WristbandTab";
import { PatientSurgeriesTab } from "./PatientSurgeriesTab";

/** A patient whose last surgery has a finished triage and is neither discharged nor cancelled is kept. */
export function isDeletionBlocked(patient: Pick<Patient, "lastSurgery">): boolean {
  const last = patient.lastSurgery;
  return !!last?.triage?.finishedAt && !last.dischargedAt && !last.isCancelled;
}

function HistoryTab() {
  return (
    <Flex justify="center" py="10" data-testid="patient-history-tab">
      <TitleBlock icon={Hourglass} title="Histórico em breve">
        Estamos trabalhando no desenvolvimento dessa página.
      </TitleBlock>
    </Flex>
  );
}

function PatientPage({ patient }: { patient: Patient }) {
  const { navigate, goBack } = useAppNavigation();
  const deletion = useDeletePatient();
  const [confirming, setConfirming] = useState(false);
  return (
    <Flex data-testid="patient-view-screen">
      <TabbedPage
        noFooter
        onClose={goBack}
        tabs={[
          { value: "details", content: <PatientSurgeriesTab patient={patient} /> },
          { value: "wristband", content: <WristbandTab patient={patient} /> },
          { value: "history", content: <HistoryTab /> },
        ]}
      />
      <Flex position="fixed" bottom="0" left="0" w="100vw" zIndex={40} bg="white">
        {/* Every profile that reaches a patient's page may edit or delete the patient. */}
        <AdminFooter
          hasAdministrativeAccess
          disabledDeletion={isDeletionBlocked(patient) || deletion.isPending}
          onDelete={() => setConfirming(true)}
          onLeave={goBack}
          onEdit={() => navigate(`/patient/edit/${patient.id}`)}
        />
      </Flex>
      <DeleteDialogs
        entityLabel="patient"
        openDeleteDialog={confirming}
        openDeleteSuccess={deletion.isSuccess}
        onCancelDeletion={() => setConfirming(false)}
        onConfirmDeletion={() => {
          setConfirming(false);
          deletion.mutate({ id: patient.id });
        }}
        onDeletionSuccess={() => navigate("/patient/list", true)}
      />
      <RetryErrorDialog
        open={deletion.isError}
        error={deletion.error}
        onRetry={() => deletion.mutate({ id: patient.id })}
        onDismiss={() => deletion.reset()}
        testId="delete-patient-error"
      />
    </Flex>
  );
}

/** A patient's page: its surgeries, its wristband and its history. */
export function PatientViewScreen() {
  const { id } = useParams();
  const patientId = Number(id);
  const valid = Number.isInteger(patientId) && patientId > 0;
  const query = usePatient({ id: patientId }, { enabled: valid });
  if (valid && query.isPending) return <LoadingSpinner full h="100vh" />;
  if (!valid || !query.data) return <NotFoundPage />;
  return <PatientPage patient={query.data} />;
}
