import { Flex, IconButton } from "@chakra-ui/react";
import { Funnel } from "lucide-react";
import { useFilterContext } from "./filterContext";
import { SearchBar } from "./SearchBar";
import { ViewModeToggle } from "./ViewModeToggle";

export interface ListToolbarProps {
  withViewModeSelector?: boolean;
  showFilterButton?: boolean;
}

/** Search bar, filter button (solid while anything is chosen) and the view-mode button. */
export function ListToolbar({ withViewModeSelector, showFilterButton = true }: ListToolbarProps) {
  const { handleSearchChange, searchBarProps, selectedFilters, selectedOrderBy, toggleDialogFilter } = useFilterContext();
  const active = !!selectedOrderBy || Object.values(selectedFilters).some((list) => list.length > 0);
  return (
    <Flex gap="4" align="center" w="full">
      <SearchBar handleSearchChange={handleSearchChange} {...searchBarProps} />
      {showFilterButton ? (
        <IconButton
          size="2xl"
          colorPalette="primary"
          variant={active ? "solid" : "outline"}
          aria-label="Filter"
          data-testid="filter-button"
          data-active={active}
          onClick={toggleDialogFilter}
        >
          <Funnel />
        </IconButton>
      ) : null}
      {withViewModeSelector ? <ViewModeToggle /> : null}
    </Flex>
  );
}
