import { useState } from "react";
import { useDeleteKit, useKitsWithPagination } from "../../../api/kits/hooks";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { KitDetailsTabs } from "./details/KitDetailsTabs";
import { StockDetailsDialog, type StockRecord } from "./StockDetailsDialog";
import { StockListLayout } from "./StockListLayout";
import { KIT_FILTER_OPTIONS, KIT_ORDER_OPTIONS } from "./stockListOptions";
import { useLightRedirect } from "./useLightRedirect";
import { useStockListQuery } from "./useStockListQuery";

function KitStock({ light }: { light?: boolean }) {
  const { records, total, isLoading, refetch } = useStockListQuery(useKitsWithPagination);
  const [selected, setSelected] = useState<StockRecord>();
  return (
    <>
      <StockListLayout materialType="KIT" addUrl="/register/kit" records={records} total={total} isLoading={isLoading} onSelect={(record: MaterialRecord) => setSelected(record as StockRecord)} />
      <StockDetailsDialog
        record={selected}
        materialType="KIT"
        light={light}
        useDelete={useDeleteKit}
        onReset={() => setSelected(undefined)}
        onDeleted={() => void refetch()}
        tabs={(record, onClose) => <KitDetailsTabs id={Number(record.id)} materialId={record.materialId} onClose={onClose} />}
      />
    </>
  );
}

/** The kits of the arsenal; `light` only shows. */
export function KitStockScreen({ light }: { light?: boolean }) {
  const redirecting = useLightRedirect(light, "/stock-list-light/kits");
  if (redirecting) return null;
  return (
    <FilterProvider filterOptions={KIT_FILTER_OPTIONS} orderOptions={KIT_ORDER_OPTIONS}>
      <KitStock light={light} />
    </FilterProvider>
  );
}
