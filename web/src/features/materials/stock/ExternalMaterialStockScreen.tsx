import { useState } from "react";
import { useExternalMaterialsWithPagination } from "../../../api/externalMaterials/hooks";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { FooterBar } from "../../../ui/buttons/FooterBar";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { CustomFooter } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { toExternalMaterialView } from "../../../ui/helpers/materialViews";
import { ExternalMaterialDetailsTabs } from "./details/ExternalMaterialDetailsTabs";
import { ExternalMaterialReprint, type ReprintMode } from "./ExternalMaterialReprint";
import type { StockRecord } from "./StockDetailsDialog";
import { StockListLayout } from "./StockListLayout";
import { EXTERNAL_MATERIAL_FILTER_OPTIONS, EXTERNAL_MATERIAL_ORDER_OPTIONS } from "./stockListOptions";
import { useStockListQuery } from "./useStockListQuery";

function ExternalMaterialStock() {
  const { records, total, isLoading, request } = useStockListQuery(useExternalMaterialsWithPagination);
  const [selected, setSelected] = useState<StockRecord>();
  const [printMode, setPrintMode] = useState<ReprintMode>();
  const clear = () => {
    setSelected(undefined);
    setPrintMode(undefined);
  };
  return (
    <>
      <StockListLayout
        materialType="EXTERNAL_MATERIAL"
        addUrl="/register/external-material"
        records={records}
        total={total}
        isLoading={isLoading}
        request={request}
        onSelect={(record: MaterialRecord) => setSelected(record as StockRecord)}
      />
      {/* Rebuilt for each record. */}
      <FullScreenDialog key={String(selected?.id)} open={!!selected} noCloseIcon noBackIcon animation={false} onClose={clear}>
        {printMode ? (
          <ExternalMaterialReprint
            material={toExternalMaterialView(selected as Record<string, unknown> | undefined)}
            mode={printMode}
            onModeChange={setPrintMode}
          />
        ) : selected?.materialId ? (
          <ExternalMaterialDetailsTabs id={Number(selected.id)} materialId={selected.materialId} footerBelow onClose={clear} />
        ) : null}
        <CustomFooter>
          <FooterBar data-testid="external-material-footer">
            <OutlineButton onClick={clear}>{t("action:leave")}</OutlineButton>
            {printMode ? null : (
              <ActionButton onClick={() => setPrintMode("options")}>{t("action:print", { label: t("entity:external_material") })}</ActionButton>
            )}
          </FooterBar>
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
