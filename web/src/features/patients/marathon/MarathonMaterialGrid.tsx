import { SimpleGrid, type SimpleGridProps } from "@chakra-ui/react";
import type { MaterialRecord } from "../../../ui/cards/materialRecord";
import { MaterialSummaryCard } from "../../../ui/cards/MaterialSummaryCard";

export interface MarathonGridEntry {
  key: string | number;
  material: MaterialRecord;
  /** Drawn faded and not pressable: a material that was not processed. */
  greyed?: boolean;
  ring?: string;
  onClick?: () => void;
  onDelete?: () => void;
}

/**
 * Marathon materials as summary cards with their item counts (no location, no status). Four columns
 * at most: a fifth would draw the cards narrower than their own width and cut the names.
 */
export function MarathonMaterialGrid({ entries, columns = { base: 2, lg: 3, xl: 4 }, ...grid }: { entries: MarathonGridEntry[] } & SimpleGridProps) {
  return (
    <SimpleGrid columns={columns} gap="4" w="full" data-testid="marathon-material-grid" {...grid}>
      {entries.map(({ key, material, greyed, ring, onClick, onDelete }) => (
        <MaterialSummaryCard
          key={key}
          data={material}
          showItemCount
          showLocation={false}
          showStatus={false}
          onClick={onClick}
          onDelete={onDelete}
          borderWidth={ring ? "4px" : undefined}
          borderColor={ring}
          opacity={greyed ? 0.7 : undefined}
          filter={greyed ? "grayscale(1)" : undefined}
          cursor={greyed ? "not-allowed" : undefined}
          data-greyed={greyed ? "true" : undefined}
        />
      ))}
    </SimpleGrid>
  );
}
