// Vite settings of a test page: the real app's sources and public files, built into its own folder.
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

export function testPageConfig(pageDirUrl, outDirName) {
  return defineConfig({
    root: fileURLToPath(pageDirUrl),
    base: "/",
    publicDir: fileURLToPath(new URL("../../public", import.meta.url)),
    plugins: [react()],
    build: { outDir: fileURLToPath(new URL(`../../${outDirName}`, import.meta.url)), emptyOutDir: true, chunkSizeWarningLimit: 8192 },
    logLevel: "warn",
  });
}
