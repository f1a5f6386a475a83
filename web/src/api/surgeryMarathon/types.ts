import type { DateTime, Int } from "../scalars";

export type StartSurgeryMarathonInput = {
  locationId: Int;
  /** Absent when no material was read. */
  materials?: { materialId: Int; isReceived: boolean; nonReceivedReason?: string | null }[];
};

export type FinishSurgeryMarathonInput = {
  dispatchDate: DateTime;
  targetLocationId: Int;
  /** Absent when no material was read. */
  materials?: { materialId: Int; isDispatched: boolean; nonDispatchedReason?: string | null }[];
};
