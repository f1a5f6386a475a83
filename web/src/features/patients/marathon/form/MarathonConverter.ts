import type { FinishSurgeryMarathonInput, StartSurgeryMarathonInput } from "../../../../api/surgeryMarathon/types";
import { optionToNumber } from "../../../../ui/form/options";
import type { MarathonFormMaterial, MarathonFormValues } from "./marathonForm";

type Settled<F extends string, R extends string> = { materialId: number } & Record<F, boolean> & Partial<Record<R, string>>;

/** One entry per form material, in order: its flag, and its reason only when it was not processed; nothing when none was read. */
function settledList<F extends string, R extends string>(materials: MarathonFormMaterial[] | undefined, flag: F, reason: R) {
  if (!materials) return {};
  const list = materials.map(
    (material) =>
      ({
        materialId: Number(material.id),
        [flag]: material.isProcessed,
        ...(material.isProcessed ? {} : { [reason]: material.nonProcessedReason }),
      }) as Settled<F, R>,
  );
  return { materials: list };
}

/** The form's values as the start and finish inputs of the back-end. */
export class MarathonConverter {
  static toStartApiFormat(values: MarathonFormValues): StartSurgeryMarathonInput {
    return { locationId: optionToNumber(values.location), ...settledList(values.materials, "isReceived", "nonReceivedReason") };
  }

  static toFinishApiFormat(values: MarathonFormValues): FinishSurgeryMarathonInput {
    return {
      dispatchDate: values.dispatchDate ?? "",
      targetLocationId: optionToNumber(values.location),
      ...settledList(values.materials, "isDispatched", "nonDispatchedReason"),
    };
  }
}
