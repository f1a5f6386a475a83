import type { FinishSurgeryMarathonInput, StartSurgeryMarathonInput } from "../../../../api/surgeryMarathon/types";
import { optionToNumber } from "../../../../ui/form/options";
import type { MarathonFormValues } from "./marathonForm";

/** The form's values as the start and finish inputs of the back-end. */
export class MarathonConverter {
  static toStartApiFormat(values: MarathonFormValues): StartSurgeryMarathonInput {
    const input: StartSurgeryMarathonInput = { locationId: optionToNumber(values.location) };
    if (values.materials) {
      input.materials = values.materials.map((material) => ({
        materialId: Number(material.id),
        isReceived: material.isProcessed,
        ...(material.isProcessed ? {} : { nonReceivedReason: material.nonProcessedReason }),
      }));
    }
    return input;
  }

  static toFinishApiFormat(values: MarathonFormValues): FinishSurgeryMarathonInput {
    const input: FinishSurgeryMarathonInput = { dispatchDate: values.dispatchDate ?? "", targetLocationId: optionToNumber(values.location) };
    if (values.materials) {
      input.materials = values.materials.map((material) => ({
        materialId: Number(material.id),
        isDispatched: material.isProcessed,
        ...(material.isProcessed ? {} : { nonDispatchedReason: material.nonProcessedReason }),
      }));
    }
    return input;
  }
}
