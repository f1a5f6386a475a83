// Builds the face bench's page: `npx vite build --config bench/face/vite.config.mjs --outDir DIR`
// in web/. The face models come from the page's public folder, as "/models" in the kiosk.
// tests/bench/CMakeLists.txt builds it into the kiosk that tests/bench/face-bench.mjs runs.
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
export default {
  root: here,
  base: "/",
  publicDir: fileURLToPath(new URL("../../public", import.meta.url)),
  build: { outDir: "dist", emptyOutDir: true, chunkSizeWarningLimit: 4096 },
};
