import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { precompileDocuments } from "./scripts/precompileDocuments";
import { preloadRoute } from "./scripts/preloadRoute";

export default defineConfig({
  base: "/",
  plugins: [precompileDocuments(), react(), preloadRoute("src/features/sign-in/login/LoginScreen.tsx")],
  build: { outDir: "dist", emptyOutDir: true, manifest: true, chunkSizeWarningLimit: 4096 },
  test: {
    include: ["src/**/*.test.{ts,tsx}"],
    environment: "jsdom",
    // The catalogue tables walk every text of three languages; a 2-core machine needs the room.
    testTimeout: 30_000,
  },
});
