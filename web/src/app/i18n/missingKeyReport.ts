import type { InitOptions } from "i18next";

/**
 * A host that wants to hear of every catalogue key the page asks for and no catalogue holds puts a
 * function under this name on `window` before the page's scripts run (the browser tests do). The
 * kiosk's own web view puts nothing there, so its page reports nothing and translates as before:
 * reporting never changes the text a key shows.
 */
export const MISSING_KEY_LISTENER = "__quorvelMissingKey";

export interface MissingKeyReport {
  /** "namespace:path" as the look-up used it. */
  key: string;
  /** The page's language when the key was asked for. */
  language: string;
  /** The screen that asked: the address's path. */
  route: string;
}

type Listener = (report: MissingKeyReport) => void;

function listenerOf(host: unknown): Listener | undefined {
  const listener = host && typeof host === "object" ? (host as Record<string, unknown>)[MISSING_KEY_LISTENER] : undefined;
  return typeof listener === "function" ? (listener as Listener) : undefined;
}

/** i18next's own missing-key reporting, on only when the host listens for it. */
export function missingKeyReporting(language: () => string, host: unknown = typeof window === "undefined" ? undefined : window): Partial<InitOptions> {
  const listener = listenerOf(host);
  if (!listener) return {};
  return {
    saveMissing: true,
    // One report per key asked for, not one per plural form or fallback language.
    saveMissingPlurals: false,
    saveMissingTo: "current",
    missingKeyHandler: (_languages, namespace, key) => {
      const route = typeof location === "undefined" ? "" : location.pathname;
      listener({ key: `${namespace}:${key}`, language: language(), route });
    },
  };
}
