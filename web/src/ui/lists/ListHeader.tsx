import { Flex } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { FilterDialog } from "./FilterDialog";
import { FilterTags } from "./FilterTags";
import { ListToolbar } from "./ListToolbar";

export interface ListHeaderProps {
  entityLabel?: string;
  showTags?: boolean;
  withViewModeSelector?: boolean;
  showFilterButton?: boolean;
  /** Extra controls of the filter dialog. */
  children?: ReactNode;
}

/** Toolbar, active-choice tags and the filter dialog of a list screen. */
export function ListHeader({ entityLabel, showTags = true, withViewModeSelector, showFilterButton = true, children }: ListHeaderProps) {
  return (
    <Flex direction="column" gap="3" w="full">
      <ListToolbar withViewModeSelector={withViewModeSelector} showFilterButton={showFilterButton} />
      {showTags ? <FilterTags /> : null}
      <FilterDialog entityLabel={entityLabel}>{children}</FilterDialog>
    </Flex>
  );
}
