// Whether a test page's last build is newer than every source it was built from, so a run that
// changed none of them serves the last build instead of building again.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";

/** @param {string} path */
function newestChange(path) {
  const stats = statSync(path);
  if (!stats.isDirectory()) return stats.mtimeMs;
  return Math.max(0, ...readdirSync(path).map((name) => newestChange(join(path, name))));
}

/** @param {string} builtFile a file the build writes last @param {string[]} sources files and folders */
export function builtIsCurrent(builtFile, sources) {
  try {
    return statSync(builtFile).mtimeMs > Math.max(...sources.map(newestChange));
  } catch {
    return false;
  }
}
