import { SimpleGrid } from "@chakra-ui/react";
import { useState } from "react";
import type { MaterialFull } from "../../../api/fragments/materials";
import { t } from "../../../app/i18n/t";
import { MaterialSummaryCard } from "../../../ui/cards/MaterialSummaryCard";
import { ErrorDialog } from "../../../ui/dialogs/StatusDialogs";

type LinkedMaterial = MaterialFull & { reference?: { kitItems?: unknown[] | null; linkedItem?: { items?: unknown[] | null } | null } | null };

/** A kit counts its items; another material its linked items; the rest nothing. */
export function linkedMaterialDescription(material: LinkedMaterial): string | undefined {
  if (material.materialType?.code === "KIT") return t("plural:itemWithCount", { count: material.reference?.kitItems?.length ?? 0 });
  const linkedItems = material.reference?.linkedItem?.items;
  if (Array.isArray(linkedItems)) return t("plural:linkedItemsWithCount", { count: linkedItems.length });
  return undefined;
}

/** The materials read so far, each deletable after a confirmation when `onDelete` is given. */
export function LinkedMaterialsGrid({ materials, onDelete }: { materials: (MaterialFull | null | undefined)[]; onDelete?: (index: number) => void }) {
  const [deleting, setDeleting] = useState<number>();
  const target = deleting === undefined ? undefined : materials[deleting];
  return (
    <>
      {/* The scanner types its Enter into the page: no card button may hold the focus to receive it. */}
      <SimpleGrid columns={3} gap="4" w="full" onFocusCapture={(event) => (event.target as HTMLElement).blur?.()} data-testid="linked-materials">
        {materials.map((material, index) =>
          material ? (
            <MaterialSummaryCard
              key={`${material.id}-${index}`}
              data={material as never}
              description={linkedMaterialDescription(material as LinkedMaterial)}
              onDelete={onDelete ? () => setDeleting(index) : undefined}
            />
          ) : null,
        )}
      </SimpleGrid>
      {onDelete ? (
        <ErrorDialog
          open={deleting !== undefined}
          title={t("action:delete", { label: target?.name ?? "" })}
          message={t("action:deleteConfirmationWithEntity", { entity: target?.name ?? "" })}
          confirmButtonLabel="delete"
          closeButtonLabel="cancel"
          onConfirm={() => {
            if (deleting !== undefined) onDelete(deleting);
            setDeleting(undefined);
          }}
          onClose={() => setDeleting(undefined)}
        />
      ) : null}
    </>
  );
}
