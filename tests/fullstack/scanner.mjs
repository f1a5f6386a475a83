// A keyboard-wedge scanner: the code typed as key presses into the focused window, then Enter,
// through the X server like a USB keyboard's keys.
import { execFile } from "node:child_process";
import { promisify } from "node:util";

const run = promisify(execFile);

/** @param {NodeJS.ProcessEnv} env the display's environment @param {string} code */
export async function scanCode(env, code) {
  await run("xdotool", ["type", "--delay", "15", code], { env });
  await run("xdotool", ["key", "Return"], { env });
}
