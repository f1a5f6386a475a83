import { describe, expect, it } from "vitest";
import { chooseCamera, nextCamera, photoSizeFor, zoomRatioFor } from "./photoRules";

describe("photo size", () => {
  it.each([
    ["small square, enlarged to the height", 400, 400, { width: 680, height: 680 }],
    ["wide strip, bound by the width", 1820, 680, { width: 910, height: 340 }],
    ["exact fit", 910, 680, { width: 910, height: 680 }],
    ["tall crop", 400, 800, { width: 340, height: 680 }],
    ["camera frame 640x480", 640, 480, { width: 907, height: 680 }],
    ["empty crop", 0, 400, { width: 0, height: 0 }],
  ])("%s", (_name, width, height, size) => {
    expect(photoSizeFor(width, height)).toEqual(size);
  });
});

describe("zoom slider", () => {
  it.each([
    [1, 1],
    [1.5, 2.5],
    [2.25, 3.75],
    [3, 5],
    [0.5, 1],
    [4, 5],
  ])("slider %s gives ratio %s", (value, ratio) => {
    expect(zoomRatioFor(value)).toBeCloseTo(ratio);
  });
});

describe("camera choice", () => {
  const devices = [{ deviceId: "a" }, { deviceId: "b" }];
  it.each([
    ["configured and present", "b", "b"],
    ["configured but missing", "x", "a"],
    ["not configured", undefined, "a"],
  ])("%s", (_name, configured, chosen) => {
    expect(chooseCamera(devices, configured)).toBe(chosen);
  });

  it("switching twice comes back to the first camera", () => {
    expect(nextCamera(devices, nextCamera(devices, "a"))).toBe("a");
    expect(nextCamera([], "a")).toBeUndefined();
  });
});
