// The shell test page (e2e/shell-page: the real app with a few extra routes), built once per
// run and served from its own loopback server to every test file that imports this module.
import { fileURLToPath } from "node:url";
import { build } from "vite";
import { startStaticServer } from "../static-server.mjs";

const SHELL_ROOT = fileURLToPath(new URL("../../build-e2e-shell/", import.meta.url));
await build({ configFile: fileURLToPath(new URL("../shell-page/vite.config.mjs", import.meta.url)) });
const shellSite = await startStaticServer({ root: SHELL_ROOT });

/** The address of a path on the shell test page. */
export const shellPageAt = (path) => `${shellSite.url}${path}`;
