import { useExternalMaterial } from "../../../../api/externalMaterials/hooks";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { ExternalMaterialDetailsCard } from "../cards/ExternalMaterialDetailsCard";
import { MaterialDetailsTabs, type DetailsTabsProps } from "./MaterialDetailsTabs";

function ExternalMaterialDetails({ id }: { id: number }) {
  const query = useExternalMaterial({ id }, { enabled: !!id });
  if (query.isLoading || query.isError) return <LoadingSpinner full h="60vh" request={query} />;
  return <ExternalMaterialDetailsCard externalMaterial={query.data} />;
}

/** An external material's details and its history. */
export function ExternalMaterialDetailsTabs({ id, ...props }: DetailsTabsProps) {
  return <MaterialDetailsTabs {...props} details={<ExternalMaterialDetails id={id} />} />;
}
