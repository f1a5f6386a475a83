import { useCallback, useMemo } from "react";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { batchView, type BatchKit } from "./batchKits";

const NO_KITS: BatchKit[] = [];

/** The batch's kits from the wizard's shared data, what the steps derive from them, and their changes. */
export function useBatchKits() {
  const { sharedData, setSharedData, setStep } = useStepperContext<BatchKit[]>();
  const kits = sharedData ?? NO_KITS;
  const view = useMemo(() => batchView(kits), [kits]);
  const removeKit = useCallback(
    (kit: BatchKit) => {
      const rest = kits.filter((entry) => entry.id !== kit.id);
      setSharedData(rest);
      if (rest.length === 0) setStep(0);
    },
    [kits, setSharedData, setStep],
  );
  return { ...view, setKits: setSharedData, removeKit };
}
