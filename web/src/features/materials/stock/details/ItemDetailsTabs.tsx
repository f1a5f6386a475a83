import { Box, Flex } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { useItem, useLinkedItemsByItemWithPagination } from "../../../../api/items/hooks";
import { t } from "../../../../app/i18n/t";
import { ImageCard } from "../../../../ui/devices/camera/ImageCard";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../../ui/lists/filterContext";
import { FilterProvider } from "../../../../ui/lists/FilterProvider";
import { ListHeader } from "../../../../ui/lists/ListHeader";
import { MaterialGrid } from "../../../../ui/lists/MaterialGrid";
import { Subtitle } from "../../../../ui/titles/Subtitle";
import { ItemDetailsCard } from "../cards/ItemDetailsCard";
import { MATERIAL_FILTER_OPTIONS } from "../stockListOptions";
import { MaterialDetailsTabs, type DetailsTabsProps } from "./MaterialDetailsTabs";

function ItemDetails({ id }: { id: number }) {
  const { adjustedFiltersQuery, take, skip, orderBy, setTotalItems } = useFilterContext();
  const [shownId, setShownId] = useState(id);
  const [hasLinkedItems, setHasLinkedItems] = useState(false);
  const item = useItem({ id: shownId }, { enabled: !!shownId });
  useEffect(() => {
    if (item.data?.linkedItem) setHasLinkedItems(true);
  }, [item.data]);
  // The linked items stay those of the tab's own item, whichever item the card shows.
  const linked = useLinkedItemsByItemWithPagination({ itemId: id, where: adjustedFiltersQuery, take, skip, orderBy }, { enabled: hasLinkedItems, gcTime: 0 });
  const total = linked.data?.total ?? 0;
  useEffect(() => setTotalItems(total), [total, setTotalItems]);
  if (item.isLoading || item.isError) return <LoadingSpinner full h="60vh" request={item} />;
  return (
    <Flex direction="column" gap="6" w="full" data-testid="item-details">
      <ItemDetailsCard item={item.data} />
      {hasLinkedItems ? (
        <>
          <Subtitle>{t("common:linkedItems")}</Subtitle>
          <ListHeader withViewModeSelector />
        </>
      ) : null}
      <MaterialGrid
        data={hasLinkedItems ? linked.data?.list : []}
        materialType="ITEM"
        withPagination
        isLoading={linked.isLoading && hasLinkedItems}
        request={hasLinkedItems ? linked : undefined}
        fallback={t("common:noItemLinked", { entity: "item" })}
        handleSelect={(row) => setShownId(Number(row.id))}
        cardElement={(row, index) => (
          <Box key={String(row.id)} cursor="pointer" onClick={() => setShownId(Number(row.id))} data-testid="linked-item-card">
            <ImageCard image={row.photo} title={row.name ?? ""} withQRCode={!!row.barcode} index={index} />
          </Box>
        )}
      />
    </Flex>
  );
}

/** An item's details with its linked items, and its history. */
export function ItemDetailsTabs({ id, ...props }: DetailsTabsProps) {
  return (
    <MaterialDetailsTabs
      {...props}
      details={
        <FilterProvider filterOptions={MATERIAL_FILTER_OPTIONS}>
          <ItemDetails id={id} />
        </FilterProvider>
      }
    />
  );
}
