import { useMemo, useState } from "react";
import type { EquipmentBatchMaterial } from "../../../api/fragments/equipment";
import type { MaterialFull } from "../../../api/fragments/materials";
import { t } from "../../../app/i18n/t";
import { useSearch } from "../../../ui/lists/useSearch";
import { toCamelCase } from "../../../ui/helpers/text";

/** The material types a batch's materials are filtered by, after "all". */
export const BATCH_MATERIAL_TYPES = ["KIT", "ITEM", "MANUAL_LABEL", "EXTERNAL_MATERIAL"] as const;

/** The batch's materials narrowed by type and by the searched name. */
export function useBatchMaterialFilter(entries: EquipmentBatchMaterial[] | null | undefined) {
  const [selectedMaterialType, setSelectedMaterialType] = useState<string>();
  const { handleSearchChange, applySearch } = useSearch();
  const filteredMaterials = useMemo(() => {
    const materials = (entries ?? []).map((entry) => entry.material).filter((material): material is MaterialFull => !!material);
    const ofType = selectedMaterialType ? materials.filter((material) => material.materialType?.code === selectedMaterialType) : materials;
    return applySearch(ofType);
  }, [entries, selectedMaterialType, applySearch]);
  const materialsLabel = t("common:empty:default", { entity: selectedMaterialType ? String(toCamelCase(selectedMaterialType)) : "material" });
  return { selectedMaterialType, setSelectedMaterialType, handleSearchChange, filteredMaterials, materialsLabel };
}
