import { Flex } from "@chakra-ui/react";
import { useInspectKit } from "../../../../api/inspection/hooks";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { InspectionFinalStep } from "../print/InspectionFinalStep";
import { RecordsFailureDialog } from "../RecordsFailureDialog";
import { useAwaitedRecords } from "../useAwaitedRecords";
import { useBatchKits } from "./useBatchKits";

/**
 * Records each complete kit's inspection once, whatever the visits of this step (print again
 * comes back here), and shows the end only once the back-end took every record.
 */
export function BatchInspectionFinalStep() {
  const { checkedKits, setKits } = useBatchKits();
  const inspectKit = useInspectKit();
  const { state, retry } = useAwaitedRecords(async () => {
    const due = checkedKits.filter((kit) => !kit.hasDivergence && !kit.finalRecorded);
    const answers = await Promise.allSettled(due.map((kit) => inspectKit.mutateAsync({ input: { success: true, generateFlow: true, id: kit.id } })));
    const taken = new Set(due.filter((_, index) => answers[index].status === "fulfilled").map((kit) => kit.id));
    if (taken.size > 0) setKits((current = []) => current.map((kit) => (taken.has(kit.id) ? { ...kit, finalRecorded: true } : kit)));
    const refused = answers.find((answer): answer is PromiseRejectedResult => answer.status === "rejected");
    if (refused) throw refused.reason;
  });

  if (state.status === "done") return <InspectionFinalStep />;
  return (
    <Flex direction="column" align="center" py="6" data-testid="batch-final-recording">
      <LoadingSpinner />
      <RecordsFailureDialog state={state} retry={retry} />
    </Flex>
  );
}
