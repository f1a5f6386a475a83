// Builds the floor page: `npx vite build --config bench/floor/vite.config.mjs` in web/ writes
// bench/floor/dist, which `login-startup.mjs --dist` and the kiosk's QUORVEL_WEB_DIST then take.
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
export default { root: here, base: "/", plugins: [react()], build: { outDir: "dist", emptyOutDir: true, chunkSizeWarningLimit: 4096 } };
