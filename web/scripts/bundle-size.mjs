// Prints the gzip size of the JavaScript the page loads before the login screen is
// interactive: the entry chunk and its static imports, the login screen's own chunk, and
// the login area's catalogues of the kiosk's language when it is not Portuguese (the largest
// of them is counted). The other sign-in screens (face sign-in, first access), the request
// library and the other catalogues load when needed. Fails above the budget, which follows
// the figure down (the aim is 200 KB).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const BUDGET_KB = 255;
const dist = new URL("../dist/", import.meta.url).pathname;
const manifest = JSON.parse(readFileSync(join(dist, ".vite/manifest.json"), "utf8"));

const LOGIN_SCREEN = "features/sign-in/login/LoginScreen";
const LANGUAGE_CATALOGUES = /app\/i18n\/catalogues[A-Z]\w*\.ts$/;

function closure(roots) {
  const seen = new Set();
  const add = (key) => {
    if (seen.has(key) || !manifest[key]) return;
    seen.add(key);
    for (const dep of manifest[key].imports ?? []) add(dep);
  };
  roots.forEach(add);
  return seen;
}

function measure(chunks) {
  let raw = 0;
  let gzip = 0;
  for (const key of chunks) {
    const file = manifest[key].file;
    if (!file.endsWith(".js")) continue;
    const bytes = readFileSync(join(dist, file));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzip, count: chunks.size };
}

const keys = Object.keys(manifest);
const entries = keys.filter((key) => manifest[key].isEntry);
const login = keys.filter((key) => key.includes(LOGIN_SCREEN));
if (login.length === 0) {
  console.error(`No chunk of ${LOGIN_SCREEN} in the build`);
  process.exit(1);
}
const languages = keys.filter((key) => LANGUAGE_CATALOGUES.test(key));
const base = measure(closure([...entries, ...login]));
const worst = languages
  .map((key) => ({ key, ...measure(closure([...entries, ...login, key])) }))
  .reduce((a, b) => (b.gzip > a.gzip ? b : a), { key: "pt", ...base });
const kb = (n) => (n / 1024).toFixed(1);
console.log(`Login-screen JavaScript (Portuguese): ${kb(base.gzip)} KB gzip (${kb(base.raw)} KB raw, ${base.count} chunks)`);
console.log(`Login-screen JavaScript (largest language, ${worst.key}): ${kb(worst.gzip)} KB gzip, budget ${BUDGET_KB} KB`);
const gzip = worst.gzip;
if (gzip > BUDGET_KB * 1024) {
  console.error(`Login-screen JavaScript exceeds ${BUDGET_KB} KB gzip`);
  process.exit(1);
}
