import type { ComponentType } from "react";
import { useState } from "react";
import { useParams } from "react-router";
import { useDeleteItem, useItem } from "../../../../api/items/hooks";
import { useDeleteKit, useKit } from "../../../../api/kits/hooks";
import { AdminFooter } from "../../../../ui/buttons/AdminFooter";
import { DeleteDialogs } from "../../../../ui/dialogs/DeleteDialogs";
import { CustomFooter } from "../../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { ExternalMaterialDetailsTabs } from "../details/ExternalMaterialDetailsTabs";
import { ItemDetailsTabs } from "../details/ItemDetailsTabs";
import { KitDetailsTabs } from "../details/KitDetailsTabs";
import { KitItemDetailsTabs } from "../details/KitItemDetailsTabs";
import { ManualLabelDetailsTabs } from "../details/ManualLabelDetailsTabs";
import type { DetailsTabsProps } from "../details/MaterialDetailsTabs";
import { useRecordFailed, type StockDetailsDialogProps } from "../StockDetailsDialog";
import { useHasAdministrativeAccess } from "../../../../ui/shell/administrativeAccess";

/** The route's `id` and `materialId` as numbers, or nothing without both. */
function useRouteIds(): { id: number; materialId: number } | undefined {
  const params = useParams();
  const id = Number(params.id);
  const materialId = Number(params.materialId);
  return id && materialId ? { id, materialId } : undefined;
}

/** Leaving a details page follows `backUrl` when it is a path of ours, else returns to the reading screen. */
function useLeavePage() {
  const { goBackFromUrl } = useAppNavigation();
  return () => goBackFromUrl("/stock-view");
}

function AdministeredPage({
  Tabs,
  materialType,
  useDelete,
  useRecord,
}: {
  Tabs: ComponentType<DetailsTabsProps>;
  materialType: "KIT" | "ITEM";
  useDelete: StockDetailsDialogProps["useDelete"];
  useRecord: StockDetailsDialogProps["useRecord"];
}) {
  const ids = useRouteIds();
  const leave = useLeavePage();
  const { navigate, goToHome } = useAppNavigation();
  const isAdmin = useHasAdministrativeAccess();
  const [confirming, setConfirming] = useState(false);
  const deletion = useDelete({ onSuccess: () => setConfirming(false) });
  const recordFailed = useRecordFailed(useRecord, ids?.id ?? 0);
  if (!ids) return null;
  const editPath = materialType === "KIT" ? "/edit/kit/" : "/edit/item/";
  return (
    <>
      <FullScreenDialog open noCloseIcon noBackIcon noCloseButton animation={false}>
        <Tabs id={ids.id} materialId={ids.materialId} isFullPage footerBelow onClose={leave} />
        <CustomFooter>
          <AdminFooter
            hasAdministrativeAccess={isAdmin && !recordFailed}
            onLeave={leave}
            onDelete={() => setConfirming(true)}
            onEdit={() => navigate(`${editPath}${ids.id}`)}
          />
        </CustomFooter>
      </FullScreenDialog>
      <DeleteDialogs
        materialType={materialType}
        openDeleteDialog={confirming}
        openDeleteSuccess={deletion.isSuccess}
        onConfirmDeletion={() => deletion.mutate({ id: ids.id })}
        onCancelDeletion={() => setConfirming(false)}
        onDeletionSuccess={goToHome}
        deletionError={deletion.error}
        onDismissDeletionError={deletion.reset}
      />
    </>
  );
}

function PlainPage({ Tabs }: { Tabs: ComponentType<DetailsTabsProps> }) {
  const ids = useRouteIds();
  const leave = useLeavePage();
  if (!ids) return null;
  return <Tabs id={ids.id} materialId={ids.materialId} isFullPage onClose={leave} />;
}

export const KitPage = () => <AdministeredPage Tabs={KitDetailsTabs} materialType="KIT" useDelete={useDeleteKit} useRecord={useKit} />;
export const ItemPage = () => <AdministeredPage Tabs={ItemDetailsTabs} materialType="ITEM" useDelete={useDeleteItem} useRecord={useItem} />;
export const KitItemPage = () => <PlainPage Tabs={KitItemDetailsTabs} />;
export const ManualLabelPage = () => <PlainPage Tabs={ManualLabelDetailsTabs} />;
export const ExternalMaterialPage = () => <PlainPage Tabs={ExternalMaterialDetailsTabs} />;
