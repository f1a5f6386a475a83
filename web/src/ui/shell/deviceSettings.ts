import { mixed, string, type AnyObjectSchema } from "yup";
import { getTotemConfig, readTotemConfigFile } from "../../app/config/totemConfigStore";
import { t } from "../../app/i18n/t";
import { schemaWithLabels } from "../form/schemaHelpers";
import type { Option } from "../form/options";

/** One of the two web schemes, "://" and at least one more character. */
export const HTTP_URL_PATTERN = /^https?:\/\/.+/;

/** The profile list is asked for profiles with at least one module, by name. */
export const PROFILE_LIST_VARIABLES = { where: { modules: { some: {} } }, orderBy: { name: "asc" } };

export interface ProfileOption extends Option {
  code?: string;
}

export interface DeviceSettingsValues {
  name: string;
  serverAddress: string;
  printServerAddress: string;
  profile: ProfileOption | null;
}

export type LoadedDeviceSettings = Omit<DeviceSettingsValues, "profile">;

let schema: AnyObjectSchema | undefined;

/** Built on first use, so its texts are in the language the page was set up with. */
export function deviceSettingsSchema(): AnyObjectSchema {
  schema ??= schemaWithLabels({
    name: string().trim().required(),
    serverAddress: string().required().matches(HTTP_URL_PATTERN, t("validation:invalidFormat")),
    printServerAddress: string().required().matches(HTTP_URL_PATTERN, t("validation:invalidFormat")),
    profile: mixed<ProfileOption>().test("required", t("validation:required"), (value) => {
      const option = value as ProfileOption | null | undefined;
      return !!option && typeof option === "object" && option.value !== undefined && option.value !== null && option.value !== "";
    }),
  });
  return schema;
}

function text(value: unknown): string {
  return typeof value === "string" ? value : "";
}

/** Name and both addresses of the effective configuration (the file overlaid by the stored copy). */
export async function loadDeviceSettings(): Promise<LoadedDeviceSettings> {
  const config = await getTotemConfig();
  return { name: text(config.name), serverAddress: text(config.serverAddress), printServerAddress: text(config.printServerAddress) };
}

/** The option of the list whose code is the configuration's profile, or none. */
export function presetProfile(options: ProfileOption[], profileCode: unknown): ProfileOption | null {
  return options.find((option) => option.code !== undefined && option.code === profileCode) ?? null;
}

/** Hex SHA-256 of a text (UTF-8). */
export async function sha256Hex(value: string): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(value));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/**
 * What guards the settings: nothing when the file sets no password, the password's hash (a 64-digit
 * hex text) when it does. A file that cannot be read sets none, so a new kiosk can be set up.
 */
export type SettingsGate = { kind: "open" } | { kind: "password"; hash: string };

export async function settingsGate(): Promise<SettingsGate> {
  const hash = await readTotemConfigFile().then(
    (file) => file?.settingsPasswordHash,
    () => undefined,
  );
  return typeof hash === "string" && hash.trim() !== "" ? { kind: "password", hash: hash.trim().toLowerCase() } : { kind: "open" };
}

/** Whether the typed password matches the hash; compared without regard to hex letter case. */
export async function passwordMatches(password: string, hash: string): Promise<boolean> {
  return (await sha256Hex(password)) === hash.toLowerCase();
}
