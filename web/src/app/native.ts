/**
 * The page's only door to the native side. The kiosk shell injects
 * `window.__QUORVEL__` at document start; nothing else in the page may touch it.
 */

export interface NativeOsInfo {
  platform: string;
  family?: string;
  arch?: string;
  version?: string;
}

interface NativeBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  os?: NativeOsInfo;
}

declare global {
  interface Window {
    __QUORVEL__?: NativeBridge;
  }
}

/** Options reserved for callers; the bridge itself takes none today. */
export type InvokeOptions = Record<string, unknown>;

const APP_VERSION_COMMAND = "plugin:app|version";

function bridge(): NativeBridge | undefined {
  return typeof window === "undefined" ? undefined : window.__QUORVEL__;
}

/** Text of a rejection, whatever shape the bridge handed us. */
function rejectionText(reason: unknown): string {
  if (typeof reason === "string") return reason;
  if (reason instanceof Error) return reason.message;
  try {
    return JSON.stringify(reason);
  } catch {
    return String(reason);
  }
}

/**
 * Runs one native command. Resolves to the command's JSON value; rejects with the
 * command's error text (a plain string).
 */
export async function invokeCommand<T = unknown>(cmd: string, args: Record<string, unknown> = {}, _options?: InvokeOptions): Promise<T> {
  const b = bridge();
  if (!b || typeof b.invoke !== "function") {
    throw "Native bridge is not available";
  }
  try {
    return (await b.invoke(cmd, args)) as T;
  } catch (reason) {
    throw rejectionText(reason);
  }
}

/** The application version the shell reports ("3.0.32" in the kiosk). */
export function getAppVersion(): Promise<string> {
  return invokeCommand<string>(APP_VERSION_COMMAND);
}

/** The platform name the shell publishes; "" when the page runs without the shell. */
export function getPlatform(): string {
  return bridge()?.os?.platform ?? "";
}

/** Anything but "android" counts as a Windows kiosk. */
export function isAndroidPlatform(platform: string = getPlatform()): boolean {
  return platform === "android";
}
