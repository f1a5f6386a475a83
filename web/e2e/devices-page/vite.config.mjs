// Builds the devices test page (browser tests only; never part of web/dist): the real app with a few
// extra routes that mount device pieces no product screen mounts yet.
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));

export default defineConfig({
  root: here,
  base: "/",
  publicDir: fileURLToPath(new URL("../../public", import.meta.url)),
  plugins: [react()],
  build: { outDir: fileURLToPath(new URL("../../build-e2e-devices", import.meta.url)), emptyOutDir: true, chunkSizeWarningLimit: 8192 },
  logLevel: "warn",
});
