/** Device switches of the kiosk; a switch is on only for the exact value "development". */
export interface TotemEnvironment {
  ostrel?: string;
  scale?: string;
  qrCodeReader?: string;
  printer?: string;
}

export interface TotemScalePrecision {
  register?: number;
  inspection?: number;
  surgeryRoom?: number;
}

/** The kiosk configuration, in part or in full (file, local copy or server values). */
export interface TotemConfig {
  serverAddress?: string;
  printServerAddress?: string;
  name?: string;
  profile?: string;
  environment?: TotemEnvironment;
  scalePrecision?: TotemScalePrecision;
  qrCodePrefix?: string;
  cameraLogin?: string;
  cameraSensor?: string;
  inactivityMinutes?: number;
  totemType?: string;
  thermometerDirectory?: string;
  scheduleMinIntervalMinutes?: number;
  [key: string]: unknown;
}

export const TOTEM_CONFIG_STORAGE_KEY = "totem_config";
