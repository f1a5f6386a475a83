// Builds the test pages (browser tests only; never part of web/dist) in one go, so the app's
// sources they share are transformed once: each page folder's index.html lands under its own
// folder name in build-e2e-pages/, next to their common assets and the app's public files.
import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { precompileDocuments } from "../../scripts/precompileDocuments.ts";

export const TEST_PAGES = ["shell-page", "devices-page", "kit-page"];

const here = (path) => fileURLToPath(new URL(path, import.meta.url));

export default defineConfig({
  root: here(".."),
  base: "/",
  publicDir: here("../../public"),
  // The app's documents compiled as the kiosk's own build compiles them.
  plugins: [precompileDocuments(), react()],
  logLevel: "warn",
  build: {
    outDir: here("../../build-e2e-pages"),
    emptyOutDir: true,
    chunkSizeWarningLimit: 8192,
    rollupOptions: { input: Object.fromEntries(TEST_PAGES.map((page) => [page, here(`../${page}/index.html`)])) },
  },
});
