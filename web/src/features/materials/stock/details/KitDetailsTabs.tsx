import { Box, Flex } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { useKit, useKitItem, useKitItemsWithPagination } from "../../../../api/kits/hooks";
import { t } from "../../../../app/i18n/t";
import { KitDetailsCard, type KitDetailsCardProps } from "../../../../ui/cards/KitDetailsCard";
import type { MaterialRecord } from "../../../../ui/cards/materialRecord";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { RetryErrorDialog } from "../../../../ui/dialogs/RetryErrorDialog";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../../ui/lists/filterContext";
import { FilterProvider } from "../../../../ui/lists/FilterProvider";
import { ListHeader } from "../../../../ui/lists/ListHeader";
import { MaterialGrid } from "../../../../ui/lists/MaterialGrid";
import { KIT_ITEM_FILTER_OPTIONS } from "../stockListOptions";
import { KitItemWithKit } from "./KitItemWithKit";
import { MaterialDetailsTabs, type DetailsTabsProps } from "./MaterialDetailsTabs";

const KIT_ITEMS_PER_PAGE = 9;
type KitCardRecord = KitDetailsCardProps["kit"];
const NOT_KEPT = { gcTime: 0 };

function KitItemDialog({ id, onClose }: { id: number; onClose: () => void }) {
  const query = useKitItem({ id }, NOT_KEPT);
  // A failed look-up ends the spinner in its error, on top of the details, with a retry.
  if (query.isError) return <RetryErrorDialog open error={query.error} onRetry={() => void query.refetch()} onDismiss={onClose} testId="kit-item-failure" />;
  if (!query.data) return <LoadingSpinner h="60vh" />;
  return (
    <FullScreenDialog open noCloseIcon noConfirmButton noCloseButton onClose={onClose} data-testid="kit-item-dialog">
      <KitItemWithKit kitItem={query.data} onClose={onClose} />
    </FullScreenDialog>
  );
}

function KitDetails({ id }: { id: number }) {
  const { adjustedFiltersQuery, take, skip, orderBy, setItemsPerPage, setTotalItems, hasFilters } = useFilterContext();
  const kit = useKit({ id }, { enabled: !!id, ...NOT_KEPT });
  const items = useKitItemsWithPagination({ kitId: id, where: adjustedFiltersQuery, take, skip, orderBy }, { enabled: !!id, ...NOT_KEPT });
  const [openItemId, setOpenItemId] = useState<number>();
  useEffect(() => {
    if (kit.data) setItemsPerPage(KIT_ITEMS_PER_PAGE);
  }, [kit.data, setItemsPerPage]);
  const total = items.data?.total ?? 0;
  useEffect(() => setTotalItems(total), [total, setTotalItems]);
  if (kit.isLoading || kit.isError) return <LoadingSpinner full h="60vh" request={kit} />;
  const rows = (items.data?.list ?? []) as MaterialRecord[];
  const previews = rows.map((row) => ({ name: row.name ?? "", photo: row.photo ?? undefined }));
  return (
    <Flex direction="column" gap="6" w="full" data-testid="kit-details">
      <KitDetailsCard kit={kit.data as KitCardRecord} kitItems={kit.data?.kitItems ?? undefined} />
      {total > 0 || hasFilters || items.isLoading ? <ListHeader withViewModeSelector /> : null}
      <MaterialGrid
        data={rows}
        materialType="KIT_ITEM"
        withPagination
        isLoading={items.isLoading}
        request={items}
        fallback={t("common:noItemLinked", { entity: "kit" })}
        handleSelect={(row) => setOpenItemId(Number(row.id))}
        cardElement={(row, index) => (
          <Box key={String(row.id)} cursor="pointer" onClick={() => setOpenItemId(Number(row.id))} data-testid="kit-item-card">
            {/* The card fills its grid column: held to 240 px, it cut names the column had room for. */}
            <ImageCard image={row.photo} title={row.name ?? ""} withQRCode={!!row.barcode} index={index} previewItems={previews} maxW="none" />
          </Box>
        )}
      />
      {openItemId ? <KitItemDialog id={openItemId} onClose={() => setOpenItemId(undefined)} /> : null}
    </Flex>
  );
}

/** A kit's details with its items, and its history. */
export function KitDetailsTabs({ id, ...props }: DetailsTabsProps) {
  return (
    <MaterialDetailsTabs
      {...props}
      details={
        <FilterProvider filterOptions={KIT_ITEM_FILTER_OPTIONS}>
          <KitDetails id={id} />
        </FilterProvider>
      }
    />
  );
}
