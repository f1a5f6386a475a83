import { describe, expect, it } from "vitest";
import { recordsToOptions } from "../fields/QuerySelectField";
import { HTTP_URL_PATTERN, passwordMatches, presetProfile, sha256Hex, type ProfileOption } from "./deviceSettings";

describe("server address rule", () => {
  it.each([
    ["http://10.0.0.5:4000", true],
    ["https://api.example.test", true],
    ["ftp://api.example.test", false],
    ["api.example.test", false],
    ["https://", false],
    ["", false],
  ])("%s → %s", (address, ok) => {
    expect(HTTP_URL_PATTERN.test(address)).toBe(ok);
  });
});

describe("profile list", () => {
  const options: ProfileOption[] = recordsToOptions([
    { id: 3, name: "Cirurgia", code: "SURGERY" },
    { id: 1, name: "Administrador", code: "ADMIN" },
  ]);
  it("preset by the configuration's profile code, or none", () => {
    expect(presetProfile(options, "SURGERY")?.value).toBe(3);
    expect(presetProfile(options, "CME")).toBeNull();
    expect(presetProfile(options, undefined)).toBeNull();
  });
});

describe("settings password", () => {
  const HASH_OF_SECRET = "2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b";
  it("hashes as hex SHA-256 and compares without regard to letter case", async () => {
    expect(await sha256Hex("secret")).toBe(HASH_OF_SECRET);
    expect(await passwordMatches("secret", HASH_OF_SECRET.toUpperCase())).toBe(true);
    expect(await passwordMatches("Secret", HASH_OF_SECRET)).toBe(false);
  });
});
