import { useDeleteItem, useItem, useItemsWithPagination } from "../../../api/items/hooks";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { ListHeader } from "../../../ui/lists/ListHeader";
import { AdministeredStockList } from "./AdministeredStockList";
import { ItemDetailsTabs } from "./details/ItemDetailsTabs";
import { ItemKindField } from "./ItemKindField";
import { MATERIAL_FILTER_OPTIONS } from "./stockListOptions";
import { useLightRedirect } from "./useLightRedirect";

/** The loose items of the arsenal; `light` only shows. */
export function ItemStockScreen({ light }: { light?: boolean }) {
  const redirecting = useLightRedirect(light, "/stock-list-light/items");
  if (redirecting) return null;
  return (
    <FilterProvider filterOptions={MATERIAL_FILTER_OPTIONS}>
      <AdministeredStockList
        materialType="ITEM"
        addUrl="/register/item"
        light={light}
        useList={useItemsWithPagination}
        useDelete={useDeleteItem}
        useRecord={useItem}
        Tabs={ItemDetailsTabs}
        toolbar={
          <ListHeader showTags={false} withViewModeSelector>
            <ItemKindField />
          </ListHeader>
        }
      />
    </FilterProvider>
  );
}
