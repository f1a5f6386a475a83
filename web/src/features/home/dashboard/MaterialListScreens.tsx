import { useMaterialsInSurgeryRoom, useMaterialsWithPagination } from "../../../api/materials/hooks";
import { t } from "../../../app/i18n/t";
import { FilterProvider } from "../../../ui/lists/FilterProvider";
import { DashboardMaterialList } from "./DashboardMaterialList";
import { MATERIAL_ORDER_OPTIONS, STOCK_FILTER_OPTIONS, SURGERY_ROOM_FILTER_OPTIONS } from "./dashboardListOptions";

export function MaterialsInStockScreen() {
  return (
    <FilterProvider filterOptions={STOCK_FILTER_OPTIONS} orderOptions={MATERIAL_ORDER_OPTIONS}>
      <DashboardMaterialList
        title={t("common:entityInArsenal", { entity: t("label:materials") })}
        defaultOrder="status"
        useListQuery={useMaterialsWithPagination}
      />
    </FilterProvider>
  );
}

export function MaterialsInSurgeryScreen() {
  return (
    <FilterProvider filterOptions={SURGERY_ROOM_FILTER_OPTIONS} orderOptions={MATERIAL_ORDER_OPTIONS}>
      <DashboardMaterialList title={t("dashboard:materialsInSurgery:title")} useListQuery={useMaterialsInSurgeryRoom} />
    </FilterProvider>
  );
}
