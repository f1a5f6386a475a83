import { describe, expect, it } from "vitest";
import type { SurgeryMarathon } from "../../../api/fragments/surgeryMarathon";
import { MarathonConverter } from "./form/MarathonConverter";
import type { MarathonFormMaterial } from "./form/marathonForm";
import { marathonMaterialLists } from "./form/marathonMaterials";
import { canFinishMarathon, canStartMarathon, cardDispatchDate, detailsView, marathonCardView, marathonPhase, receiptColumns } from "./marathonRules";

const entry = (materialId: number, flags: Record<string, unknown> = {}) => ({
  materialId,
  material: { id: materialId, barcode: `KIT-${materialId}` },
  ...flags,
});
const marathon = (dates: Partial<SurgeryMarathon> = {}, materials = [entry(1), entry(2)]): SurgeryMarathon => ({ id: 1, materials, ...dates });
const started = { startedAt: "2026-12-01T10:00:00Z" };
const finished = { ...started, finishedAt: "2026-12-02T10:00:00Z" };

describe("marathon phase and offers", () => {
  it.each([
    ["none", null, "none", true, false],
    ["in transportation", marathon(), "inTransportation", true, false],
    ["in progress", marathon(started), "inProgress", false, true],
    ["finished", marathon(finished), "finished", false, false],
  ])("%s", (_name, current, phase, start, finish) => {
    expect(marathonPhase(current)).toBe(phase);
    expect(canStartMarathon(current)).toBe(start);
    expect(canFinishMarathon(current)).toBe(finish);
  });

  it("details: before the start, the previous marathon's dispatched and not dispatched; after, received and not", () => {
    const previous = marathon(finished, [entry(1, { isDispatched: true }), entry(2, { isDispatched: false })]);
    const before = detailsView({ ...marathon(), previousMarathon: previous });
    expect([before.action, before.shown.map((e) => e.materialId), before.greyed.map((e) => e.materialId)]).toEqual(["start", [1], [2]]);
    expect(detailsView(marathon()).shown).toEqual([]);
    const after = detailsView(marathon(finished, [entry(1, { isReceived: false }), entry(2, { isReceived: true })]));
    expect([after.action, after.shown.map((e) => e.materialId), after.greyed.map((e) => e.materialId)]).toEqual(["finish", [2], [1]]);
  });

  it("cards: previous counts dispatches, in progress receipts, otherwise every material is still to receive", () => {
    const list = [entry(1, { isReceived: true, isDispatched: false }), entry(2, { isReceived: false, isDispatched: true })];
    expect(marathonCardView(marathon(finished, list), true)).toMatchObject({ kind: "previous", colour: "blue", processed: [list[1]], notProcessed: [list[0]] });
    expect(marathonCardView(marathon(started, list), false)).toMatchObject({
      kind: "inProgress",
      colour: "green",
      processed: [list[0]],
      notProcessed: [list[1]],
    });
    expect(marathonCardView(marathon(finished, list), false)).toMatchObject({ kind: "inTransportation", colour: "orange", processed: list, notProcessed: [] });
    const previous = marathon({ ...started, dispatchDate: "2026-12-05" });
    expect(cardDispatchDate(previous, true)).toBe("2026-12-05");
    expect(cardDispatchDate({ ...marathon(), previousMarathon: previous }, false)).toBe("2026-12-05");
    expect(cardDispatchDate({ ...marathon(started), previousMarathon: previous }, false)).toBeUndefined();
  });
});

describe("form materials", () => {
  const read = (id: number | string, flags: Partial<MarathonFormMaterial> = { isProcessed: true }): MarathonFormMaterial => ({
    id,
    barcode: `KIT-${id}`,
    isProcessed: false,
    ...flags,
  });

  it("a marathon material is pending until processed or given a reason; ids compare as values", () => {
    const current = marathon({}, [entry(7), entry(8), entry(9)]);
    const lists = marathonMaterialLists(
      [read("7"), read(8, { isProcessed: false, nonProcessedReason: "Perdido no caminho" }), read(9, { isProcessed: false })],
      current,
    );
    expect(lists.pendingMaterials.map((e) => e.materialId)).toEqual([9]);
    expect(lists.processedMaterials.map((m) => m.id)).toEqual(["7"]);
    expect(lists.nonProcessedMaterials.map((m) => m.id)).toEqual([8]);
    expect(lists.qrCodeList).toEqual(["KIT-7", "KIT-8", "KIT-9"]);
    expect(marathonMaterialLists(undefined, null)).toMatchObject({ materials: [], hasMaterials: false, hasPendingMaterials: false });
  });

  it("converts to the start and finish inputs: a flag per material, the reason only on lost ones, no list when none was read", () => {
    const location = { label: "Hospital Central", value: 3 };
    const materials = [read(1), read(2, { isProcessed: false, nonProcessedReason: "Caixa danificada" })];
    expect(MarathonConverter.toStartApiFormat({ location })).toEqual({ locationId: 3 });
    expect(MarathonConverter.toStartApiFormat({ location, materials })).toEqual({
      locationId: 3,
      materials: [
        { materialId: 1, isReceived: true },
        { materialId: 2, isReceived: false, nonReceivedReason: "Caixa danificada" },
      ],
    });
    expect(MarathonConverter.toFinishApiFormat({ location: null, dispatchDate: "2026-12-15", materials })).toEqual({
      dispatchDate: "2026-12-15",
      targetLocationId: 0,
      materials: [
        { materialId: 1, isDispatched: true },
        { materialId: 2, isDispatched: false, nonDispatchedReason: "Caixa danificada" },
      ],
    });
  });
});

describe("receipt", () => {
  it.each([
    [0, 1],
    [3, 3],
    [8, 5],
  ])("%i processed materials take %i columns", (count, columns) => expect(receiptColumns(count)).toBe(columns));
});
