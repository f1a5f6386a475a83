// The test pages (e2e/shell-page, devices-page, kit-page: the real app with a few extra routes,
// or the kit's fixtures). Built together in a process of their own (again only when a source
// changed), started as soon as a test file asks for one so the build overlaps the first tests,
// and each served from a loopback server of its own whose requests wait for the build.
import { execFile } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { builtIsCurrent } from "./buildCache.mjs";
import { startStaticServer } from "../static-server.mjs";

const WEB = fileURLToPath(new URL("../../", import.meta.url));
const CONFIG = join(WEB, "e2e/test-app/vite.config.mjs");
const OUT_DIR = join(WEB, "build-e2e-pages/");
const STAMP = join(OUT_DIR, ".built");
const SOURCES = ["e2e/shell-page", "e2e/devices-page", "e2e/kit-page", "e2e/test-app", "src", "public", "package-lock.json"].map((p) => join(WEB, p));

let built;

/** Builds the pages once per run, unless the last build is current. */
function buildOnce() {
  built ??= (async () => {
    if (builtIsCurrent(STAMP, SOURCES)) return;
    const vite = join(createRequire(import.meta.url).resolve("vite/package.json"), "../bin/vite.js");
    // A child process: the build would otherwise hold up this process's browser driving.
    await promisify(execFile)(process.execPath, [vite, "build", "--config", CONFIG], { cwd: WEB, maxBuffer: 64 * 1024 * 1024 });
    writeFileSync(STAMP, "");
  })();
  // Said once here; each request of a page then fails with the same error.
  built.catch((error) => console.error(`the test pages could not be built: ${error.stderr || error.message}`));
  return built;
}

let sitesAsked = 0;

/** How many test-page sites were asked for so far: the runner tells from it which files use them. */
export const testPageSitesAsked = () => sitesAsked;

/** Settles once the test pages asked for are built (at once when none was). */
export const testPagesBuilt = () =>
  (built ?? Promise.resolve()).then(
    () => {},
    () => {},
  );

/** A loopback server of one test page; its app routes fall back to the page's index.html. @param {string} page */
export async function testPageSite(page) {
  sitesAsked += 1;
  const ready = buildOnce();
  const site = await startStaticServer({ root: OUT_DIR, index: `${page}/index.html`, ready });
  return { url: site.url, at: (/** @type {string} */ path) => `${site.url}${path}` };
}

// Run on its own (`node e2e/harness/testPages.mjs`): builds the pages ahead of a run.
if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) await buildOnce().catch(() => (process.exitCode = 1));
