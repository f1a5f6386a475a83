import { useEffect } from "react";
import { useManualLabel } from "../../../../api/manualLabels/hooks";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { ManualLabelCard } from "../cards/ManualLabelCard";
import { MaterialDetailsTabs, type DetailsTabsProps } from "./MaterialDetailsTabs";

function ManualLabelDetails({ id }: { id: number }) {
  const { navigate } = useAppNavigation();
  const query = useManualLabel({ id }, { enabled: !!id });
  // A failed look-up is no missing label: it shows its error and retry.
  const missing = !id || (query.isSuccess && !query.data);
  useEffect(() => {
    if (missing) navigate("/stock-view");
  }, [missing, navigate]);
  if (!query.data) return <LoadingSpinner full h="100vh" request={query} />;
  return <ManualLabelCard manualLabel={query.data} />;
}

/** A manual label's page: its card and its history. */
export function ManualLabelDetailsTabs({ id, ...props }: DetailsTabsProps) {
  return <MaterialDetailsTabs {...props} details={<ManualLabelDetails id={id} />} />;
}
