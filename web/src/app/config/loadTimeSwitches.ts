import type { TotemConfig } from "./totemConfig";
import { getTotemConfigValue } from "./totemConfigStore";

/**
 * Switches and tolerances read once from the local configuration copy when the page's
 * code is evaluated. They keep their values until the next full page load.
 */

export const DEFAULT_MODE = "production";
export const DEVELOPMENT_MODE = "development";
const DEFAULT_REGISTER_PRECISION = 0.2;
const DEFAULT_INSPECTION_PRECISION = 0.5;

export interface LoadTimeSwitches {
  SHELL_MODE: string;
  SCALE_MODE: string;
  QR_CODE_READER_MODE: string;
  PRINTER_MODE: string;
  REGISTER_SCALE_PRECISION: number;
  INSPECTION_SCALE_PRECISION: number;
  TOTEM_PROFILE_CODE: string | undefined;
  QR_CODE_PREFIX: string | undefined;
}

function modeOf(value: unknown): string {
  return typeof value === "string" && value !== "" ? value : DEFAULT_MODE;
}

function precisionOf(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) && value !== 0 ? value : fallback;
}

function textOf(value: unknown): string | undefined {
  return typeof value === "string" ? value : undefined;
}

/** The switches a local copy yields (pure; the constants below apply it once at load). */
export function switchesFrom(copy: Pick<TotemConfig, "environment" | "scalePrecision" | "profile" | "qrCodePrefix">): LoadTimeSwitches {
  const environment = copy.environment ?? {};
  const precision = copy.scalePrecision ?? {};
  return {
    SHELL_MODE: modeOf(environment.ostrel),
    SCALE_MODE: modeOf(environment.scale),
    QR_CODE_READER_MODE: modeOf(environment.qrCodeReader),
    PRINTER_MODE: modeOf(environment.printer),
    REGISTER_SCALE_PRECISION: precisionOf(precision.register, DEFAULT_REGISTER_PRECISION),
    INSPECTION_SCALE_PRECISION: precisionOf(precision.inspection, DEFAULT_INSPECTION_PRECISION),
    TOTEM_PROFILE_CODE: textOf(copy.profile),
    QR_CODE_PREFIX: textOf(copy.qrCodePrefix),
  };
}

function objectOf<T>(value: unknown): T | undefined {
  return value !== null && typeof value === "object" && !Array.isArray(value) ? (value as T) : undefined;
}

const atLoad = switchesFrom({
  environment: objectOf(getTotemConfigValue("environment")),
  scalePrecision: objectOf(getTotemConfigValue("scalePrecision")),
  profile: getTotemConfigValue("profile"),
  qrCodePrefix: getTotemConfigValue("qrCodePrefix"),
});

export const SHELL_MODE = atLoad.SHELL_MODE;
export const SCALE_MODE = atLoad.SCALE_MODE;
export const QR_CODE_READER_MODE = atLoad.QR_CODE_READER_MODE;
export const PRINTER_MODE = atLoad.PRINTER_MODE;
export const REGISTER_SCALE_PRECISION = atLoad.REGISTER_SCALE_PRECISION;
export const INSPECTION_SCALE_PRECISION = atLoad.INSPECTION_SCALE_PRECISION;
export const TOTEM_PROFILE_CODE = atLoad.TOTEM_PROFILE_CODE;
export const QR_CODE_PREFIX = atLoad.QR_CODE_PREFIX;

/** Whether a mode switches to its simulator or development behaviour. */
export function isDevelopmentMode(mode: string): boolean {
  return mode === DEVELOPMENT_MODE;
}

/** The login camera's device id as the local copy held it when the page loaded. */
export const CAMERA_LOGIN_AT_LOAD = textOf(getTotemConfigValue("cameraLogin"));
