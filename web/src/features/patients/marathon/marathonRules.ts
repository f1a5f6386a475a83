import type { CommonSurgeryMarathon, SurgeryMarathon, SurgeryMarathonMaterial } from "../../../api/fragments/surgeryMarathon";

/** The two marathon wizards; the value completes their routes and the keys under "marathon". */
export const MarathonAction = {
  START: "start",
  FINISH: "finish",
} as const;
export type MarathonAction = (typeof MarathonAction)[keyof typeof MarathonAction];

export type MarathonPhase = "none" | "inTransportation" | "inProgress" | "finished";

/** The phase of a marathon from its dates. */
export function marathonPhase(marathon: CommonSurgeryMarathon | null | undefined): MarathonPhase {
  if (!marathon) return "none";
  if (!marathon.startedAt) return "inTransportation";
  if (!marathon.finishedAt) return "inProgress";
  return "finished";
}

/** Start is offered until the current marathon has started (none yet, or one on its way). */
export const canStartMarathon = (marathon: SurgeryMarathon | null | undefined): boolean => !marathon?.startedAt;

/** Finish is offered only while the current marathon is in progress. */
export const canFinishMarathon = (marathon: SurgeryMarathon | null | undefined): boolean => marathonPhase(marathon) === "inProgress";

export interface MaterialSplit {
  shown: SurgeryMarathonMaterial[];
  greyed: SurgeryMarathonMaterial[];
}

function split(entries: SurgeryMarathonMaterial[] | null | undefined, isDone: (entry: SurgeryMarathonMaterial) => boolean): MaterialSplit {
  const list = entries ?? [];
  return { shown: list.filter(isDone), greyed: list.filter((entry) => !isDone(entry)) };
}

/**
 * What the details screen offers and lists: once started, finish over the received materials;
 * before, start over what the previous marathon dispatched.
 */
export function detailsView(marathon: SurgeryMarathon): { action: MarathonAction } & MaterialSplit {
  if (marathon.startedAt) return { action: MarathonAction.FINISH, ...split(marathon.materials, (entry) => !!entry.isReceived) };
  return { action: MarathonAction.START, ...split(marathon.previousMarathon?.materials, (entry) => !!entry.isDispatched) };
}

export type CardKind = "previous" | "inProgress" | "inTransportation";

export interface MarathonCardView {
  kind: CardKind;
  status: string;
  materialsCaption: string;
  colour: string;
  processed: SurgeryMarathonMaterial[];
  notProcessed: SurgeryMarathonMaterial[];
}

/** How a marathon's card reads: status, colour and which entries count as processed. */
export function marathonCardView(marathon: CommonSurgeryMarathon, isPrevious: boolean): MarathonCardView {
  if (isPrevious) {
    const { shown, greyed } = split(marathon.materials, (entry) => !!entry.isDispatched);
    return {
      kind: "previous",
      status: "marathon:status:previousMaraton",
      materialsCaption: "marathon:details:dispatchedMaterials",
      colour: "blue",
      processed: shown,
      notProcessed: greyed,
    };
  }
  if (marathonPhase(marathon) === "inProgress") {
    const { shown, greyed } = split(marathon.materials, (entry) => !!entry.isReceived);
    return {
      kind: "inProgress",
      status: "marathon:status:marathonInProgress",
      materialsCaption: "marathon:details:receivedMaterials",
      colour: "green",
      processed: shown,
      notProcessed: greyed,
    };
  }
  return {
    kind: "inTransportation",
    status: "marathon:status:marathonInTransportation",
    materialsCaption: "marathon:details:pendingMaterials",
    colour: "orange",
    processed: marathon.materials ?? [],
    notProcessed: [],
  };
}

/**
 * The dispatch date a card shows: a previous marathon's own while it is in progress; on a
 * current marathon that is not in progress, the previous one's.
 */
export function cardDispatchDate(marathon: SurgeryMarathon, isPrevious: boolean): string | undefined {
  if (isPrevious) return marathonPhase(marathon) === "inProgress" ? (marathon.dispatchDate ?? undefined) : undefined;
  if (marathonPhase(marathon) === "inProgress") return undefined;
  return marathon.previousMarathon?.dispatchDate ?? undefined;
}

/** The receipt's grid takes one column per card, at most five. */
export const receiptColumns = (count: number) => Math.max(1, Math.min(count, 5));
