// What the start-up benches share: a program started until one line of its output, and medians.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";

/** The middle value of a list of numbers (the mean of the two middle ones for an even count). */
export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length / 2;
  return sorted.length % 2
    ? sorted[Math.floor(middle)]
    : (sorted[middle - 1] + sorted[middle]) / 2;
};

/**
 * Starts `command` and waits for the first line of its standard output or error (where the web
 * process writes the page's console) that `pattern` matches; then ends the program. Gives the
 * match and the moment of the start, in milliseconds since the epoch. `name` names the program
 * in the errors of a program that ends or stays silent for `timeoutMs`.
 */
export async function untilLine(
  command,
  { args = [], env, pattern, timeoutMs, name },
) {
  const startedMs = performance.timeOrigin + performance.now();
  const proc = spawn(command, args, { env, stdio: ["ignore", "pipe", "pipe"] });
  try {
    const found = await new Promise((resolve, reject) => {
      const timer = setTimeout(
        () => reject(new Error(`${name} reported nothing in ${timeoutMs} ms`)),
        timeoutMs,
      );
      for (const stream of [proc.stdout, proc.stderr]) {
        createInterface({ input: stream }).on("line", (line) => {
          const match = pattern.exec(line);
          if (!match) return;
          clearTimeout(timer);
          resolve(match);
        });
      }
      proc.once("exit", (code) =>
        reject(new Error(`${name} ended (${code}) before it reported`)),
      );
    });
    return { found, startedMs };
  } finally {
    if (proc.exitCode === null) {
      proc.kill("SIGTERM");
      await once(proc, "exit");
    }
  }
}
