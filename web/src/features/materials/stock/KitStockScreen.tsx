import { useDeleteKit, useKit, useKitsWithPagination } from "../../../api/kits/hooks";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { AdministeredStockList } from "./AdministeredStockList";
import { KitDetailsTabs } from "./details/KitDetailsTabs";
import { KIT_FILTER_OPTIONS, KIT_ORDER_OPTIONS } from "./stockListOptions";
import { useLightRedirect } from "./useLightRedirect";

/** The kits of the arsenal; `light` only shows. */
export function KitStockScreen({ light }: { light?: boolean }) {
  const redirecting = useLightRedirect(light, "/stock-list-light/kits");
  if (redirecting) return null;
  return (
    <FilterProvider filterOptions={KIT_FILTER_OPTIONS} orderOptions={KIT_ORDER_OPTIONS}>
      <AdministeredStockList
        materialType="KIT"
        addUrl="/register/kit"
        light={light}
        useList={useKitsWithPagination}
        useDelete={useDeleteKit}
        useRecord={useKit}
        Tabs={KitDetailsTabs}
      />
    </FilterProvider>
  );
}
