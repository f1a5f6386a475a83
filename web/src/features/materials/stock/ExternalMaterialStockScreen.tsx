import { useState } from "react";
import { useExternalMaterialsWithPagination } from "../../../api/externalMaterials/hooks";
import { t } from "../../../app/i18n/t";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { ExternalMaterialDetailsTabs } from "./details/ExternalMaterialDetailsTabs";
import type { StockRecord } from "./StockDetailsDialog";
import { StockListLayout } from "./StockListLayout";
import { EXTERNAL_MATERIAL_FILTER_OPTIONS, EXTERNAL_MATERIAL_ORDER_OPTIONS } from "./stockListOptions";
import { useStockListQuery } from "./useStockListQuery";

function ExternalMaterialStock() {
  const { records, total, isLoading } = useStockListQuery(useExternalMaterialsWithPagination);
  const [selected, setSelected] = useState<StockRecord>();
  const clear = () => setSelected(undefined);
  return (
    <>
      <StockListLayout
        materialType="EXTERNAL_MATERIAL"
        addUrl="/register/external-material"
        records={records}
        total={total}
        isLoading={isLoading}
        onSelect={(record: MaterialRecord) => setSelected(record as StockRecord)}
      />
      {/* Rebuilt for each record. */}
      <FullScreenDialog key={String(selected?.id)} open={!!selected} noCloseIcon animation={false} onClose={clear}>
        {selected?.materialId ? <ExternalMaterialDetailsTabs id={Number(selected.id)} materialId={selected.materialId} onClose={clear} /> : null}
        <CustomFooter>
          <OutlineButton onClick={clear}>{t("action:leave")}</OutlineButton>
        </CustomFooter>
      </FullScreenDialog>
    </>
  );
}

/** The external materials of the arsenal. */
export function ExternalMaterialStockScreen() {
  return (
    <FilterProvider filterOptions={EXTERNAL_MATERIAL_FILTER_OPTIONS} orderOptions={EXTERNAL_MATERIAL_ORDER_OPTIONS}>
      <ExternalMaterialStock />
    </FilterProvider>
  );
}
