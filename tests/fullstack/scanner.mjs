// A keyboard-wedge scanner: the code typed as key presses into the focused window, then Enter,
// through the X server like a USB keyboard's keys, all at once as a scanner sends them.
import { execFile } from "node:child_process";
import { promisify } from "node:util";

const run = promisify(execFile);

/**
 * The page ends a code at a pause of half a second, so the code goes once the page has drawn what
 * it was busy with (a long task between two keys would read as that pause on a loaded machine).
 * @param {any} session @param {NodeJS.ProcessEnv} env the display's environment @param {string} code
 */
export async function scanCode(session, env, code) {
  await session.executeAsync(
    `const done = arguments[arguments.length - 1];
     const idle = window.requestIdleCallback ?? ((f) => setTimeout(f, 0));
     requestAnimationFrame(() => requestAnimationFrame(() => idle(() => done(), { timeout: 2000 })));`,
  );
  await run("xdotool", ["type", "--delay", "0", `${code}\n`], { env });
}
