import type { DateTime, Int } from "../scalars";

export type StartSurgeryMarathonInput = {
  locationId: Int;
  materials: { materialId: Int; isReceived: boolean; nonReceivedReason?: string | null }[];
};

export type FinishSurgeryMarathonInput = {
  dispatchDate: DateTime;
  targetLocationId: Int;
  materials: { materialId: Int; isDispatched: boolean; nonDispatchedReason?: string | null }[];
};
