import { useParams } from "react-router";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { TabbedPage, TabsCustomFooter } from "../../../ui/tabs/TabbedPage";
import { BatchPanel } from "../cards/BatchPanel";
import { EquipmentHistoryTab } from "../history/EquipmentHistoryTab";
import { EquipmentDeleteDialogs } from "./EquipmentDeleteDialogs";
import { EquipmentDetailsFooter } from "./EquipmentDetailsFooter";
import { useEquipmentDetails } from "./useEquipmentDetails";

function EquipmentDetails({ id }: { id: string }) {
  const details = useEquipmentDetails(id);
  if (details.isLoading) return <LoadingSpinner full h="100vh" />;
  return (
    <>
      <TabbedPage
        tabs={[
          { value: "equipment:details", content: details.equipment ? <BatchPanel equipment={details.equipment} /> : null },
          { value: "equipment:history", content: <EquipmentHistoryTab /> },
        ]}
        defaultValue="equipment:details"
      >
        <TabsCustomFooter>
          <EquipmentDetailsFooter
            equipmentId={id}
            onClickDelete={details.dialogActions.openDeleteDialog}
            isDeleteDisabled={details.isDeleteDisabled}
            isDeleting={details.isDeletingEquipment}
          />
        </TabsCustomFooter>
      </TabbedPage>
      <EquipmentDeleteDialogs
        dialogState={details.dialogState}
        onDeleteConfirm={details.handleDeleteEquipment}
        onDialogClose={details.dialogActions.closeDialog}
        onSuccessConfirm={details.handleNavigateToEquipmentList}
        deletionError={details.deletionError}
        onDeletionErrorClose={details.dismissDeletionError}
      />
    </>
  );
}

/** One equipment: its last batch and its batch history. */
export function EquipmentDetailsScreen() {
  const { id } = useParams();
  if (!id) return null;
  return <EquipmentDetails id={id} />;
}
