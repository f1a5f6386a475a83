// Prints the gzip size of the JavaScript the page loads before the login screen is
// interactive (the entry chunk, its static imports, and the chunks of the sign-in
// screens when they are loaded on demand). Fails above the budget.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const BUDGET_KB = 300;
const dist = new URL("../dist/", import.meta.url).pathname;
const manifest = JSON.parse(readFileSync(join(dist, ".vite/manifest.json"), "utf8"));

const seen = new Set();
function addChunk(key) {
  if (seen.has(key) || !manifest[key]) return;
  seen.add(key);
  for (const dep of manifest[key].imports ?? []) addChunk(dep);
}
for (const [key, chunk] of Object.entries(manifest)) if (chunk.isEntry) addChunk(key);
// The login route may be split off: it still loads before the login screen is usable.
for (const key of [...seen]) {
  for (const dep of manifest[key].dynamicImports ?? []) if (dep.includes("features/sign-in/")) addChunk(dep);
}

let raw = 0;
let gzip = 0;
for (const key of seen) {
  const file = manifest[key].file;
  if (!file.endsWith(".js")) continue;
  const bytes = readFileSync(join(dist, file));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
}
const kb = (n) => (n / 1024).toFixed(1);
console.log(`Login-screen JavaScript: ${kb(gzip)} KB gzip (${kb(raw)} KB raw, ${seen.size} chunks), budget ${BUDGET_KB} KB`);
if (gzip > BUDGET_KB * 1024) {
  console.error(`Login-screen JavaScript exceeds ${BUDGET_KB} KB gzip`);
  process.exit(1);
}
