import { invokeCommand } from "../native";
import { TOTEM_CONFIG_STORAGE_KEY, type TotemConfig } from "./totemConfig";

/**
 * The kiosk configuration over its two sources: the file, which only the native side
 * reads (`read_totem_config`), and the local copy in local storage, which only the
 * page writes. Members merge at the top level only; nested objects are replaced whole.
 */

function parseStored(text: string | null): TotemConfig {
  if (text === null) return {};
  const value: unknown = JSON.parse(text);
  if (value === null || typeof value !== "object" || Array.isArray(value)) return {};
  return value as TotemConfig;
}

/** The parsed local copy; an empty object when the key is missing. Raises on invalid JSON. */
export function getLocalTotemConfig(): TotemConfig {
  return parseStored(localStorage.getItem(TOTEM_CONFIG_STORAGE_KEY));
}

/** Writes the local copy with the given members laid over it. Raises on invalid JSON. */
export function saveTotemConfig(partial: TotemConfig): void {
  const merged = { ...getLocalTotemConfig(), ...partial };
  localStorage.setItem(TOTEM_CONFIG_STORAGE_KEY, JSON.stringify(merged));
}

/** The configuration file's value, through the native command. */
export async function readTotemConfigFile(): Promise<TotemConfig> {
  try {
    return await invokeCommand<TotemConfig>("read_totem_config");
  } catch (error) {
    console.error("Failed to read config file:", error);
    throw new Error("Could not load config file.");
  }
}

function asObject(value: unknown): TotemConfig {
  return value !== null && typeof value === "object" && !Array.isArray(value) ? (value as TotemConfig) : {};
}

/** The file overlaid by the local copy; an empty object on any failure. */
export async function getTotemConfig(): Promise<TotemConfig> {
  try {
    const file = asObject(await readTotemConfigFile());
    return { ...file, ...getLocalTotemConfig() };
  } catch (error) {
    console.error("Error getting totem configuration:", error);
    return {};
  }
}

/** One top-level member of the local copy alone; nothing when it cannot be read. */
export function getTotemConfigValue<K extends keyof TotemConfig>(key: K): TotemConfig[K] | undefined {
  try {
    return getLocalTotemConfig()[key];
  } catch (error) {
    console.error("Error getting totem configuration path:", key, error);
    return undefined;
  }
}

/** Copies the file over the local copy (file members win). Never raises. */
export async function resetTotemConfig(): Promise<boolean> {
  try {
    const local = getLocalTotemConfig();
    const file = asObject(await readTotemConfigFile());
    localStorage.setItem(TOTEM_CONFIG_STORAGE_KEY, JSON.stringify({ ...local, ...file }));
    return true;
  } catch (error) {
    console.error("Error reseting totem configuration:", error);
    return false;
  }
}
