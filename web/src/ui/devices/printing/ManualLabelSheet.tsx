import type { ManualLabel } from "../../../api/fragments/materials";
import { useSessionContext } from "../../../app/session/sessionContext";
import { ManualLabelPrint } from "./ManualLabelPrint";

/** One manual label per record, in the given order; the signed-in user is the responsible. */
export function ManualLabelSheet({ manualLabels }: { manualLabels: ManualLabel[] }) {
  const { authUser } = useSessionContext();
  const responsibleName = authUser?.user?.name || "N/A";
  return (
    <>
      {manualLabels.map((label) => (
        <ManualLabelPrint key={`${label.id}-${label.sequence ?? ""}`} manualLabel={label} responsibleName={responsibleName} />
      ))}
    </>
  );
}
