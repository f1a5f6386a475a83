import { IconButton } from "@chakra-ui/react";
import { Grid2x2, Grid3x3, Table } from "lucide-react";
import { useFilterContext } from "./filterContext";
import { ViewMode } from "./viewMode";

const ICONS = { [ViewMode.GRID3]: Grid3x3, [ViewMode.GRID2]: Grid2x2, [ViewMode.TABLE]: Table };

/** Cycles the list's view mode; shows the current one. */
export function ViewModeToggle() {
  const { viewMode, toggleViewMode } = useFilterContext();
  const Icon = ICONS[viewMode];
  return (
    <IconButton variant="outline" size="2xl" aria-label="Toggle view mode" data-view-mode={viewMode} onClick={toggleViewMode}>
      <Icon />
    </IconButton>
  );
}
