import { Flex, Image, SimpleGrid, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import type { MaterialFull } from "../../../../api/fragments/materials";
import { useMaterialsWithPagination } from "../../../../api/materials/hooks";
import { t } from "../../../../app/i18n/t";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { CheckableCard } from "../../../../ui/cards/CheckableCard";
import { imageOrPlaceholder } from "../../../../ui/helpers/images";
import { Tag } from "../../../../ui/layout/Tag";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useFilterContext } from "../../../../ui/lists/filterContext";
import { Paginator } from "../../../../ui/lists/Paginator";
import { SearchBar } from "../../../../ui/lists/SearchBar";
import { statusPalette } from "../../../../ui/lists/statusColors";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { useMarathonMaterials } from "../form/useMarathonMaterials";

function PickerRow({ material, checked, onToggle }: { material: MaterialFull; checked: boolean; onToggle: () => void }) {
  return (
    <CheckableCard checked={checked} onCheckedChange={onToggle} withBorder data-testid="marathon-picker-row">
      <Flex align="center" gap="4" w="full">
        <Image src={imageOrPlaceholder(material.photo)} alt={material.name ?? ""} boxSize="16" objectFit="cover" borderRadius="md" />
        <Flex direction="column" gap="1" minW="0">
          <Text fontWeight="semibold" truncate data-testid="marathon-picker-name">
            {material.name}
          </Text>
          <Flex gap="2" wrap="wrap">
            {material.location?.name ? (
              <Tag variant="outline" colorPalette="gray" size="md">
                {material.location.name}
              </Tag>
            ) : null}
            {material.status?.name ? (
              <Tag colorPalette={statusPalette(material.status.variant)} size="md">
                {material.status.name}
              </Tag>
            ) : null}
          </Flex>
        </Flex>
      </Flex>
    </CheckableCard>
  );
}

/** Materials outside the form, searchable and paged; the chosen ones join the form as processed. */
export function MarathonMaterialPicker({ onConfirm }: { onConfirm: () => void }) {
  const { materials, addMaterialsBatch } = useMarathonMaterials();
  const { adjustedFiltersQuery, take, skip, setTotalItems, handleSearchChange } = useFilterContext();
  const { setPrevLabel, setNextLabel, setIsNextButtonDisabled, setIsPrevButtonDisabled, setHandleNextAction, setHandlePrevAction } = useStepperContext();
  const [selected, setSelected] = useState<MaterialFull[]>([]);
  const where = { id: { notIn: materials.map((material) => Number(material.id)) }, ...adjustedFiltersQuery };
  const query = useMaterialsWithPagination({ where, take, skip });
  const rows = query.data?.list ?? [];

  useEffect(() => {
    if (query.data !== undefined) setTotalItems(query.data?.total ?? 0);
  }, [query.data, setTotalItems]);

  const hasSelection = selected.length > 0;
  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setPrevLabel(hasSelection ? "cancel" : "back");
    setNextLabel("confirm");
    setIsNextButtonDisabled(!hasSelection);
    setHandlePrevAction(onConfirm);
    setHandleNextAction(() => {
      addMaterialsBatch(selected);
      onConfirm();
    });
  }, [
    hasSelection,
    selected,
    onConfirm,
    addMaterialsBatch,
    setPrevLabel,
    setNextLabel,
    setIsNextButtonDisabled,
    setIsPrevButtonDisabled,
    setHandleNextAction,
    setHandlePrevAction,
  ]);

  const toggle = (material: MaterialFull) =>
    setSelected((current) =>
      current.some((entry) => entry.id === material.id) ? current.filter((entry) => entry.id !== material.id) : [...current, material],
    );

  return (
    <Flex direction="column" gap="6" w="full" px={{ base: 6, lg: 12 }} pt="6" data-testid="marathon-material-picker">
      <TitleBlock title={t("marathon:addMaterials:title")}>{t("marathon:addMaterials:subtitle")}</TitleBlock>
      <SearchBar handleSearchChange={handleSearchChange} />
      {query.isError && !query.data ? (
        // A list that could not be read is no empty list: nothing to add, and a way to ask again.
        <Flex direction="column" align="center" gap="4" data-testid="marathon-picker-error">
          <Text fontSize="xl" color="red.600">
            {t("error:title")}
          </Text>
          <Text>{t("error:tryAgain")}</Text>
          <OutlineButton flex="none" minW="60" onClick={() => void query.refetch()}>
            {t("action:tryAgain")}
          </OutlineButton>
        </Flex>
      ) : query.isFetching && !query.data ? (
        <LoadingSpinner full />
      ) : rows.length > 0 ? (
        <>
          <SimpleGrid columns={{ base: 1, xl: 2 }} gap="4">
            {rows.map((material) => (
              <PickerRow key={material.id} material={material} checked={selected.some((entry) => entry.id === material.id)} onToggle={() => toggle(material)} />
            ))}
          </SimpleGrid>
          <Paginator label="material" hideItemPerPageSelector />
        </>
      ) : (
        <Text textAlign="center" fontSize="xl" data-testid="marathon-picker-empty">
          {t("common:noMaterialsAvailable")}
        </Text>
      )}
      <Text textAlign="center" data-testid="marathon-picker-count">
        {t("plural:materialAdded", { count: selected.length })}
      </Text>
    </Flex>
  );
}
