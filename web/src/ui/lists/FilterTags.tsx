import { Button, CloseButton, Flex, Tag, Text } from "@chakra-ui/react";
import { Ellipsis } from "lucide-react";
import { t } from "../../app/i18n/t";
import { TagCloseTrigger } from "../layout/Tag";
import { useFilterContext } from "./filterContext";
import { orderLabelText } from "./orderLabel";

/** The chosen order and the first selection of every filter as removable tags. */
export function FilterTags() {
  const { selectedFilters, selectedOrderBy, filterOptions, removeFilter, clearFilters, toggleDialogFilter } = useFilterContext();
  const fields = Object.entries(selectedFilters).filter(([, list]) => list.length > 0);
  const more = fields.some(([, list]) => list.length > 1);
  if (!selectedOrderBy && fields.length === 0) return null;
  return (
    <Flex direction="column" gap="2" w="full" data-testid="filter-tags">
      {/* Apart by more than a "×"'s press area reaches out of its tag. */}
      <Flex wrap="wrap" gap="3" align="center">
        {selectedOrderBy ? (
          <Tag.Root size="xl" variant="solid" data-testid="order-tag">
            <Tag.Label>
              {t("label:order")}: <b>{orderLabelText(selectedOrderBy)}</b>
            </Tag.Label>
          </Tag.Root>
        ) : null}
        {fields.map(([name, list]) => {
          const option = filterOptions.find((entry) => entry.name === name);
          const first = list[0];
          return (
            <Tag.Root key={name} size="xl" variant="solid" data-testid="filter-tag">
              <Tag.Label>
                {t(`label:${option?.label ?? name}`)}: {first.label}
              </Tag.Label>
              <TagCloseTrigger onClose={() => removeFilter(name, first.value)} />
            </Tag.Root>
          );
        })}
        {more ? (
          <Button size="sm" variant="ghost" aria-label="ellipsis" onClick={toggleDialogFilter} data-testid="filter-tags-more">
            <Ellipsis />
          </Button>
        ) : null}
      </Flex>
      {fields.length > 0 ? (
        <Flex align="center" gap="1">
          <CloseButton size="sm" onClick={clearFilters} />
          <Button variant="plain" onClick={clearFilters} data-testid="filter-tags-clear">
            <Text>{t("action:clear", { label: t("label:query") })}</Text>
          </Button>
        </Flex>
      ) : null}
    </Flex>
  );
}
