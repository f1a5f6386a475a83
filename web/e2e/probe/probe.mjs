// Builds the hook probe page (again only when its sources changed) and serves it from its own
// loopback server, so the hooks run in a real page exactly as the kiosk's page runs them.
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { builtIsCurrent } from "../harness/buildCache.mjs";
import { startStaticServer } from "../static-server.mjs";

const HERE = fileURLToPath(new URL(".", import.meta.url));
const SOURCES = ["./", "../../src/", "../../package-lock.json"].map((p) => fileURLToPath(new URL(p, import.meta.url)));
const OUT_DIR = fileURLToPath(new URL("../../node_modules/.cache/api-probe/", import.meta.url));

let served;

/** The probe's address; built and started on first use, shared by every test of the run. */
function probeUrl() {
  served ??= (async () => {
    if (!builtIsCurrent(join(OUT_DIR, "index.html"), SOURCES)) await buildProbe();
    return (await startStaticServer({ root: OUT_DIR })).url;
  })();
  return served;
}

async function buildProbe() {
  const [{ build }, { default: react }] = await Promise.all([import("vite"), import("@vitejs/plugin-react")]);
  await build({
    configFile: false,
    root: HERE,
    base: "/",
    logLevel: "error",
    plugins: [react()],
    build: { outDir: OUT_DIR, emptyOutDir: true, minify: false },
  });
}

/**
 * Opens the probe for one hook in a page of the fixture (storage seeded by `launch`). `args`
 * are the hook's arguments, JSON values only. Resolves to the page once `window.__probe` is set.
 */
export async function openProbe({ page }, hook, args = []) {
  const query = new URLSearchParams({ hook, args: JSON.stringify(args) });
  await page.goto(`${await probeUrl()}/index.html?${query}`);
  await page.waitForFunction(() => window.__probe !== undefined);
  return page;
}

/** The hook's current state: `{ status, fetchStatus, data, error }`. */
export const probeState = (page) => page.evaluate(() => window.__probe.state());

/** Runs a mutation hook's `mutateAsync`; resolves to `{ data }` or `{ error }`. */
export const probeMutate = (page, variables) => page.evaluate((v) => window.__probe.mutate(v), variables);
