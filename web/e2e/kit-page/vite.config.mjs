// Builds the kit's test page (browser tests only; never part of web/dist).
import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";

const here = (path) => fileURLToPath(new URL(path, import.meta.url));

export default defineConfig({
  root: here("."),
  base: "/",
  publicDir: here("../../public"),
  plugins: [react()],
  logLevel: "warn",
  build: { outDir: here("../../build-e2e-kit"), emptyOutDir: true, chunkSizeWarningLimit: 8192 },
});
