import { describe, expect, it } from "vitest";
import { cameraIdsFor, totemTypeOf } from "./totemTypes";

describe("kiosk type and cameras", () => {
  it.each([
    ["FULL", 2, true],
    ["LITE", 1, false],
    [undefined, undefined, undefined],
    ["full", undefined, undefined],
  ])("type %s", (value, cameras, sensor) => {
    expect(totemTypeOf(value)?.camerasQty).toBe(cameras);
    expect(totemTypeOf(value)?.hasSensor).toBe(sensor);
  });

  it.each([
    ["two cameras, two devices", ["a", "b"], 2, { cameraLogin: "a", cameraSensor: "b" }],
    ["one camera, two devices", ["a", "b"], 1, { cameraLogin: "a", cameraSensor: "" }],
    ["two cameras, one device", ["a"], 2, { cameraLogin: "a", cameraSensor: "" }],
    ["no devices", [], 2, { cameraLogin: "", cameraSensor: "" }],
  ])("%s", (_name, ids, quantity, expected) => {
    expect(cameraIdsFor(ids, quantity)).toEqual(expected);
  });
});
