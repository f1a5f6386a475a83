import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getTotemConfig, getTotemConfigValue, readTotemConfigFile, resetTotemConfig, saveTotemConfig } from "./totemConfigStore";
import { switchesFrom } from "./loadTimeSwitches";

const stored = () => JSON.parse(localStorage.getItem("totem_config") ?? "null");

function bridgeAnswering(answer: () => Promise<unknown>) {
  window.__QUORVEL__ = { invoke: vi.fn(answer), os: { platform: "linux" } };
}

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  delete window.__QUORVEL__;
  vi.restoreAllMocks();
});

describe("merge rules", () => {
  const file = { name: "FILE", profile: "CME", serverAddress: "http://file" };

  it("getTotemConfig lays the local copy over the file", async () => {
    bridgeAnswering(async () => file);
    localStorage.setItem("totem_config", JSON.stringify({ name: "LOCAL" }));
    expect(await getTotemConfig()).toEqual({ name: "LOCAL", profile: "CME", serverAddress: "http://file" });
    expect(stored()).toEqual({ name: "LOCAL" });
  });

  it("resetTotemConfig lays the file over the local copy", async () => {
    bridgeAnswering(async () => file);
    localStorage.setItem("totem_config", JSON.stringify({ name: "LOCAL", cameraLogin: "cam-1" }));
    await resetTotemConfig();
    expect(stored()).toEqual({ name: "FILE", profile: "CME", serverAddress: "http://file", cameraLogin: "cam-1" });
  });

  it("saveTotemConfig replaces nested objects whole", () => {
    localStorage.setItem("totem_config", JSON.stringify({ environment: { scale: "production", printer: "development" }, name: "K" }));
    saveTotemConfig({ environment: { scale: "development" } });
    expect(stored()).toEqual({ environment: { scale: "development" }, name: "K" });
  });

  it("getTotemConfigValue reads the local copy alone", () => {
    expect(getTotemConfigValue("profile")).toBeUndefined();
    localStorage.setItem("totem_config", JSON.stringify({ profile: "SURGERY" }));
    expect(getTotemConfigValue("profile")).toBe("SURGERY");
  });
});

describe("failures", () => {
  it("an unreadable file: the read raises, the merge is empty, the reset keeps the copy", async () => {
    bridgeAnswering(async () => Promise.reject("Failed to read config file: no such file"));
    localStorage.setItem("totem_config", JSON.stringify({ name: "LOCAL" }));
    await expect(readTotemConfigFile()).rejects.toThrow("Could not load config file.");
    expect(await getTotemConfig()).toEqual({});
    expect(await resetTotemConfig()).toBe(false);
    expect(stored()).toEqual({ name: "LOCAL" });
    expect(console.error).toHaveBeenCalledWith("Failed to read config file:", "Failed to read config file: no such file");
  });

  it("a local copy that is not JSON: values read as nothing, save raises, merge is empty", async () => {
    bridgeAnswering(async () => ({ name: "FILE" }));
    localStorage.setItem("totem_config", "{not json");
    expect(getTotemConfigValue("serverAddress")).toBeUndefined();
    expect(() => saveTotemConfig({ name: "X" })).toThrow();
    expect(await getTotemConfig()).toEqual({});
    await expect(resetTotemConfig()).resolves.toBe(false);
  });

  it("without the bridge the read fails like an unreadable file", async () => {
    await expect(readTotemConfigFile()).rejects.toThrow("Could not load config file.");
  });
});

describe("load-time switches", () => {
  it.each([
    [{}, { SHELL_MODE: "production", SCALE_MODE: "production", REGISTER_SCALE_PRECISION: 0.2, INSPECTION_SCALE_PRECISION: 0.5, TOTEM_PROFILE_CODE: undefined }],
    [{ environment: { scale: "development" } }, { SCALE_MODE: "development", SHELL_MODE: "production" }],
    [{ environment: { ostrel: "" } }, { SHELL_MODE: "production" }],
    [{ environment: { ostrel: "staging" } }, { SHELL_MODE: "staging" }],
    [{ scalePrecision: { register: 0, inspection: 1 } }, { REGISTER_SCALE_PRECISION: 0.2, INSPECTION_SCALE_PRECISION: 1 }],
    [
      { profile: "CME", qrCodePrefix: "QV-" },
      { TOTEM_PROFILE_CODE: "CME", QR_CODE_PREFIX: "QV-" },
    ],
  ])("%j", (copy, expected) => {
    expect(switchesFrom(copy)).toMatchObject(expected);
  });
});
