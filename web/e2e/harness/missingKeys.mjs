// The page reports, through i18next's own missing-key handler, every catalogue key it asks for
// and no catalogue holds, once the test context listens for it (the kiosk's web view never does).
// A test that reached such a key fails, naming the key, the page's language and the screen.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { UNTRANSLATED_KEYS } from "./untranslatedKeys.mjs";

/** The page's name for the listener (src/app/i18n/missingKeyReport.ts). */
const LISTENER = "__quorvelMissingKey";

/** @typedef {{ key: string, language: string, route: string }} MissingKeyReport */

/** @type {WeakSet<import("playwright-core").BrowserContext>} */
const listening = new WeakSet();
/** @type {WeakMap<import("playwright-core").BrowserContext, ((report: MissingKeyReport) => void) | undefined>} */
const sinks = new WeakMap();

/**
 * Hands the reports of the context's pages to `sink` from now on (a context kept from test to
 * test is listened to once and then handed to each test in turn).
 * @param {import("playwright-core").BrowserContext} context
 * @param {((report: MissingKeyReport) => void) | undefined} sink
 */
export async function listenForMissingKeys(context, sink) {
  sinks.set(context, sink);
  if (listening.has(context)) return;
  listening.add(context);
  await context.exposeBinding(LISTENER, (_source, report) => sinks.get(context)?.(report));
}

// The allowed keys the run's pages asked for, and where: written when the run ends, so that the
// allow-list can be kept to what the screens still ask for.
const ALLOWED_SEEN_FILE = fileURLToPath(new URL("../../node_modules/.cache/e2e-untranslated-keys.txt", import.meta.url));
/** @type {Set<string>} */
const allowedSeen = new Set();
process.once("exit", () => {
  try {
    writeFileSync(ALLOWED_SEEN_FILE, [...allowedSeen].sort().join("\n") + (allowedSeen.size ? "\n" : ""));
  } catch {
    // No cache folder: nothing to keep.
  }
});

/** One test's reports, and its failure text when a key outside the allow-list came up. */
export function missingKeyRecord() {
  /** @type {Map<string, MissingKeyReport>} */
  const seen = new Map();
  return {
    /** @param {MissingKeyReport} report */
    record(report) {
      if (!report) return;
      if (report.key in UNTRANSLATED_KEYS) allowedSeen.add(`${report.key} (${report.language}) ${report.route}`);
      else seen.set(`${report.key} ${report.language} ${report.route}`, report);
    },
    /** @returns {string[]} */
    failures: () =>
      [...seen.values()].map(({ key, language, route }) => `catalogue key "${key}" is in no catalogue (language ${language}) on the screen ${route}`),
  };
}
