import { Box, Button, Flex, SimpleGrid } from "@chakra-ui/react";
import { Link2, Search } from "lucide-react";
import type { Equipment, EquipmentBatch } from "../../../api/fragments/equipment";
import { t } from "../../../app/i18n/t";
import { MaterialSummaryCard } from "../../../ui/cards/MaterialSummaryCard";
import { toCamelCase } from "../../../ui/helpers/text";
import { EmptyState } from "../../../ui/layout/EmptyState";
import { SearchBar } from "../../../ui/lists/SearchBar";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { Subtitle } from "../../../ui/titles/Subtitle";
import { BatchEvidencePanel, type BatchEvidencePanelProps } from "./BatchEvidencePanel";
import { BATCH_MATERIAL_TYPES, useBatchMaterialFilter } from "./useBatchMaterialFilter";

export interface BatchPanelProps {
  equipment?: BatchEvidencePanelProps["equipment"];
  equipmentBatch?: Partial<EquipmentBatch> | null;
  hideLastBatchTitle?: boolean;
  hideSearch?: boolean;
}

function BatchMaterials({ batch, hideSearch }: { batch: Partial<EquipmentBatch>; hideSearch?: boolean }) {
  const { selectedMaterialType, setSelectedMaterialType, handleSearchChange, filteredMaterials, materialsLabel } = useBatchMaterialFilter(batch.materials);
  const scrolls = !!batch.previousBatchId || (batch.photos?.length ?? 0) > 0;
  const choices = [undefined, ...BATCH_MATERIAL_TYPES];
  return (
    <Flex direction="column" gap="4" w="full">
      {hideSearch ? null : (
        <>
          <SearchBar handleSearchChange={handleSearchChange} />
          <SimpleGrid columns={5} gap="2" data-testid="material-type-choices">
            {choices.map((code) => (
              <Button
                key={code ?? "all"}
                variant={selectedMaterialType === code ? "solid" : "outline"}
                colorPalette="primary"
                onClick={() => setSelectedMaterialType(code)}
                data-testid={`material-type-${code ?? "all"}`}
              >
                {code ? t(`entity:${String(toCamelCase(code))}`) : t("label:all")}
              </Button>
            ))}
          </SimpleGrid>
        </>
      )}
      {filteredMaterials.length === 0 ? (
        <EmptyState icon={<Search />} title={materialsLabel} description={t("common:empty:filters")} />
      ) : (
        <Box maxH={scrolls ? "18rem" : undefined} overflowY={scrolls ? "auto" : undefined}>
          <SimpleGrid columns={{ base: 2, lg: 3 }} gap="4" data-testid="batch-materials">
            {filteredMaterials.map((material) => (
              <MaterialSummaryCard key={material.id} data={material as never} showItemCount />
            ))}
          </SimpleGrid>
        </Box>
      )}
    </Flex>
  );
}

/** The equipment's card with one batch (its last one by default) and what the batch holds. */
export function BatchPanel({ equipment, equipmentBatch, hideLastBatchTitle = false, hideSearch = false }: BatchPanelProps) {
  const { navigate } = useAppNavigation();
  const batch = equipmentBatch ?? (equipment as Partial<Equipment> | null | undefined)?.lastEquipmentBatch;
  if (!batch) {
    return (
      <BatchEvidencePanel equipment={equipment}>
        <Flex justify="center">
          <Button
            variant="outline"
            size="xl"
            onClick={() => navigate(`/equipment/link-select-view?equipmentId=${equipment?.id ?? ""}`)}
            data-testid="new-batch-button"
          >
            <Link2 />
            {t("equipment:link:newBatch")}
          </Button>
        </Flex>
      </BatchEvidencePanel>
    );
  }
  if (batch.testRoutine?.id) {
    return (
      <BatchEvidencePanel equipment={equipment} equipmentBatch={batch}>
        <Subtitle data-testid="batch-routine-name">{batch.testRoutine.name}</Subtitle>
      </BatchEvidencePanel>
    );
  }
  return (
    <BatchEvidencePanel equipment={equipment} equipmentBatch={batch}>
      {hideLastBatchTitle ? null : <Subtitle>{t("common:lastLinkedBatch")}</Subtitle>}
      {(batch.materials?.length ?? 0) > 0 ? <BatchMaterials batch={batch} hideSearch={hideSearch} /> : null}
    </BatchEvidencePanel>
  );
}
