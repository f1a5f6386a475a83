import { Button, Flex, Tag, Text } from "@chakra-ui/react";
import { memo, useState } from "react";
import { useGqlQuery } from "../../api/client";
import { t } from "../../app/i18n/t";
import { LoadingSpinner } from "../LoadingSpinner";
import { Checkbox } from "../fields/Checkbox";
import { TagCloseTrigger } from "../layout/Tag";
import { applySearchTo, DEFAULT_SEARCH_FIELDS, type FilterOption, type FilterSelection } from "./filterQuery";
import { SearchBar } from "./SearchBar";

interface ChoiceRow {
  id: number | string;
  name?: string;
  code?: string;
  [member: string]: unknown;
}

export interface MultiSelectListProps {
  option: FilterOption;
  selections: FilterSelection[];
  onChange: (selections: FilterSelection[]) => void;
}

const ChoiceRowBox = memo(function ChoiceRowBox({
  row,
  checked,
  onToggle,
}: {
  row: ChoiceRow;
  checked: boolean;
  onToggle: (row: ChoiceRow, checked: boolean) => void;
}) {
  return <Checkbox checked={checked} label={row.name} onCheckedChange={(details) => onToggle(row, details.checked === true)} data-testid="choice-row" />;
});

/** The choices of one filter option, ticked on and off; the selection is reported on every change. */
export function MultiSelectList({ option, selections, onChange }: MultiSelectListProps) {
  const [search, setSearch] = useState("");
  const query = useGqlQuery<ChoiceRow[] | null>(option.query!, option.variables, { enabled: !!option.query });
  const rows = query.data ?? [];
  const shown = applySearchTo(rows, search, DEFAULT_SEARCH_FIELDS);
  const ids = new Set(rows.map((row) => row.id));
  const chosen = new Set(selections.map((selection) => selection.value));

  const toggle = (row: ChoiceRow, checked: boolean) => {
    if (checked) onChange([...selections.filter((s) => s.value !== row.id), { ...row, value: row.id, label: row.name }]);
    else onChange(selections.filter((selection) => selection.value !== row.id));
  };

  return (
    <Flex direction="column" gap="4" w="full" data-testid="multi-select-list">
      <Text fontSize="2xl" fontWeight="bold">
        {t(`label:${option.label}`)}
      </Text>
      <SearchBar handleSearchChange={setSearch} id="multi-select-search" />
      {/* Apart by more than a "×"'s press area reaches out of its tag. */}
      <Flex wrap="wrap" gap="3">
        {selections
          .filter((selection) => ids.has(selection.value as number | string))
          .map((selection) => (
            <Tag.Root key={String(selection.value)} size="lg" variant="solid">
              <Tag.Label>{selection.label}</Tag.Label>
              <TagCloseTrigger onClose={() => onChange(selections.filter((s) => s.value !== selection.value))} />
            </Tag.Root>
          ))}
        <Button variant="plain" onClick={() => onChange([])}>
          {t("action:clear", { label: t("label:query").toLowerCase() })}
        </Button>
      </Flex>
      {query.isLoading ? <LoadingSpinner /> : null}
      {query.isError ? <Text color="red.500">{t("error:loadData")}</Text> : null}
      <Flex direction="column" gap="3">
        {shown.map((row) => (
          <ChoiceRowBox key={String(row.id)} row={row} checked={chosen.has(row.id)} onToggle={toggle} />
        ))}
      </Flex>
    </Flex>
  );
}
