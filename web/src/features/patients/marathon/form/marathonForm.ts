import type { MaterialRecord } from "../../../../ui/cards/materialRecord";
import type { Option } from "../../../../ui/form/options";

/** A material as the reading step or the marathon delivered it, settled as processed or lost. */
export type MarathonFormMaterial = MaterialRecord & {
  id: number | string;
  isProcessed: boolean;
  nonProcessedReason?: string;
};

export interface MarathonFormValues {
  location?: Option | null;
  /** "yyyy-MM-dd"; the finish only. */
  dispatchDate?: string;
  materials?: MarathonFormMaterial[];
}
