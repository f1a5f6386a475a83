import { useKitItem } from "../../../../api/kits/hooks";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { KitItemWithKit } from "./KitItemWithKit";
import { MaterialDetailsTabs, type DetailsTabsProps } from "./MaterialDetailsTabs";

function KitItemDetails({ id }: { id: number }) {
  const query = useKitItem({ id });
  if (!query.data) return <LoadingSpinner full h="60vh" request={query} />;
  return <KitItemWithKit kitItem={query.data} />;
}

/** A kit item's page: the item with its kit, and its history. */
export function KitItemDetailsTabs({ id, ...props }: DetailsTabsProps) {
  return <MaterialDetailsTabs {...props} details={<KitItemDetails id={id} />} />;
}
