import { describe, expect, it } from "vitest";
import { BATCH_PERIOD_SCHEMA } from "./batchSchemas";
import { BatchPeriodConverter } from "./BatchPeriodConverter";
import { EquipmentConverter } from "./EquipmentConverter";
import { EQUIPMENT_SCHEMA } from "./equipmentSchema";

const INVALID_HOUR_MESSAGE = "Hora inválida. Use o formato HH:mm.";
const START_HOUR_REQUIRED = "Hora inicial é obrigatória";
const END_HOUR_REQUIRED = "Hora final é obrigatória";

function thrownMessage(run: () => unknown): string | undefined {
  try {
    run();
    return undefined;
  } catch (error) {
    return (error as Error).message;
  }
}

const equipment = { name: "AUTOCLAVE 1", sterilizationType: { label: "Vapor", value: 2 }, license: "123", photo: "" };
const period = { startDate: "2026-12-15", startHour: "14:10", endDate: "2026-12-15", endHour: "14:40" };

describe("equipment form and converter", () => {
  it.each([
    ["0 is too small", 0, false],
    ["1 is the smallest", 1, true],
    ["2147483647 is the largest", 2147483647, true],
    ["2147483648 is too large", 2147483648, false],
    ["empty is missing", "", false],
  ])("last batch: %s", (_name, lastBatch, valid) => {
    expect(EQUIPMENT_SCHEMA.isValidSync({ ...equipment, lastBatch })).toBe(valid);
  });

  it("sends only the schema's fields, the type's id and the id", () => {
    const values = { ...equipment, lastBatch: "7", photo: "data:image/png;base64,AA", equipmentBatches: [{ id: 1 }], createdAt: "2026-01-01", id: 99 };
    expect(EquipmentConverter.toApiFormat(values as never, 5)).toEqual({
      name: "AUTOCLAVE 1",
      license: "123",
      lastBatch: 7,
      photo: "data:image/png;base64,AA",
      sterilizationTypeId: 2,
      id: 5,
    });
    expect(EquipmentConverter.toApiFormat(values as never)).not.toHaveProperty("id");
  });

  it("a redo points to the redone batch; a routine test has no materials", () => {
    expect(EquipmentConverter.toBatchCreationInput(3, "41", [10, 11], "8")).toEqual({ equipmentId: 3, batch: 41, materialIds: [10, 11], previousBatchId: 8 });
    expect(EquipmentConverter.toBatchCreationInput(3, 42, [], undefined, 4)).toEqual({ equipmentId: 3, batch: 42, materialIds: [], testRoutineId: 4 });
  });
});

describe("batch period and outcome", () => {
  it.each([
    ["24:00", { startHour: "24:00" }, INVALID_HOUR_MESSAGE],
    ["one-digit hour", { startHour: "7:30" }, INVALID_HOUR_MESSAGE],
    ["60 minutes", { endHour: "12:60" }, INVALID_HOUR_MESSAGE],
    ["empty start hour", { startHour: "" }, START_HOUR_REQUIRED],
    ["empty end hour", { endHour: "" }, END_HOUR_REQUIRED],
  ])("an hour of %s is refused", (_name, change, message) => {
    // The whole message: a longer one that merely contains it is wrong too.
    expect(thrownMessage(() => BATCH_PERIOD_SCHEMA.validateSync({ ...period, ...change }))).toBe(message);
  });

  it("sends the local times as UTC texts", () => {
    const input = BatchPeriodConverter.toApiFormat(period, { id: 12 });
    expect(input).toEqual({ id: 12, startDate: new Date(2026, 11, 15, 14, 10).toISOString(), endDate: new Date(2026, 11, 15, 14, 40).toISOString() });
  });

  it("the outcome drops empty photos and sends the option ids", () => {
    const input = BatchPeriodConverter.updateStatusInput("12", false, {
      reason: "R",
      testType: { label: "A", value: 1 },
      testResult: { label: "B", value: 3 },
      photos: ["data:x", ""],
    });
    expect(input).toEqual({ id: 12, isSuccess: false, reason: "R", testTypeId: 1, testResultId: 3, photos: [{ path: "data:x" }] });
    expect(BatchPeriodConverter.updateStatusInput(12, true, { reason: "R" }).photos).toEqual([]);
  });
});
