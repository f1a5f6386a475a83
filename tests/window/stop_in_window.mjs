// The shipped kiosk (carrying print-page/) under a virtual display, stopped by the system while the
// print dialog its page opened is on screen: for each stop signal, the kiosk ends within a second,
// with status 0, and its log is whole and says why it stopped.
// Usage: node stop_in_window.mjs PRINT_KIOSK
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { promisify } from "node:util";
import {
  removeFolder,
  startDisplay,
  stopChildren,
} from "../fullstack/stack.mjs";
import { until } from "../fullstack/webdriver.mjs";

const run = promisify(execFile);
// What the system gives a service to end before it kills it, here only to end a test that failed.
const GIVEN_MS = 5000;
const children = [];
const root = mkdtempSync(path.join(tmpdir(), "quorvel-stop-"));
let failures = 0;

/** Starts the kiosk with a data folder of its own; gives it with the lines it wrote so far. */
function startKiosk(display, name) {
  const home = path.join(root, name);
  const data = path.join(home, "data");
  mkdirSync(data, { recursive: true });
  const env = {
    ...process.env,
    DISPLAY: display,
    HOME: home,
    LOCALAPPDATA: data,
    LANG: "C",
    LC_ALL: "C",
    XDG_CACHE_HOME: path.join(home, "cache"),
    XDG_CONFIG_HOME: path.join(home, "config"),
  };
  delete env.XDG_DATA_HOME;
  const kiosk = spawn(process.argv[2], [], {
    env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  children.push(kiosk);
  const lines = [];
  for (const stream of [kiosk.stdout, kiosk.stderr])
    createInterface({ input: stream }).on("line", (line) => lines.push(line));
  const exited = once(kiosk, "exit").then(([code, signal]) => ({
    code,
    signal,
    at: Date.now(),
  }));
  return {
    kiosk,
    lines,
    exited,
    log: path.join(data, "Quorvel", "logs", "Quorvel.log"),
  };
}

const printDialogShown = (display) =>
  run("xdotool", ["search", "--onlyvisible", "--name", "^Print$"], {
    env: { ...process.env, DISPLAY: display },
  }).then(
    ({ stdout }) => stdout.trim() !== "",
    () => false,
  );

try {
  const display = await startDisplay(children);
  for (const signal of ["SIGTERM", "SIGINT", "SIGHUP"]) {
    const { kiosk, lines, exited, log } = startKiosk(display, signal);
    try {
      await until(
        () => lines.some((line) => line.includes("stop-check printing")),
        {
          timeoutMs: 60_000,
          message: `the page to print (${signal}); its lines: ${lines.slice(-5).join(" | ")}`,
        },
      );
      await until(() => printDialogShown(display), {
        timeoutMs: 30_000,
        message: "the print dialog",
      });
      assert.equal(
        kiosk.exitCode,
        null,
        "the kiosk ended before it was stopped",
      );
      const asked = Date.now();
      kiosk.kill(signal);
      const ended = await Promise.race([
        exited,
        new Promise((r) => setTimeout(() => r(null), GIVEN_MS)),
      ]);
      if (ended === null) {
        kiosk.kill("SIGKILL");
        await exited;
      }
      try {
        assert.ok(
          ended,
          `the kiosk was still running ${GIVEN_MS} ms after ${signal} with the print dialog open`,
        );
        const tookMs = ended.at - asked;
        console.log(
          `${signal}: the kiosk ended after ${tookMs} ms, status ${ended.code}`,
        );
        assert.ok(
          tookMs < 1000,
          `the kiosk took ${tookMs} ms to end after ${signal}`,
        );
        assert.deepEqual(
          { code: ended.code, signal: ended.signal },
          { code: 0, signal: null },
        );
        const records = readFileSync(log, "utf8").split("\n");
        assert.ok(
          records.some((line) =>
            line.includes(
              "[window][INFO] window main opens quorvel://localhost/",
            ),
          ),
          `the start-up record is not in the log:\n${records.join("\n")}`,
        );
        assert.ok(
          records.some((line) =>
            line.endsWith(
              `[window][INFO] the system asked the kiosk to stop (${signal})`,
            ),
          ),
          `no record of the stop in the log:\n${records.join("\n")}`,
        );
        console.log(`ok ${signal} ends the kiosk with the print dialog open`);
      } catch (e) {
        failures += 1;
        console.log(
          `FAIL ${signal} ends the kiosk with the print dialog open: ${e.message}`,
        );
      }
    } finally {
      if (kiosk.exitCode === null && kiosk.signalCode === null) {
        kiosk.kill("SIGKILL");
        await exited;
      }
    }
  }
} finally {
  await stopChildren(
    children.filter(
      (child) => child.exitCode === null && child.signalCode === null,
    ),
  );
  await removeFolder(root);
}
if (failures > 0) {
  console.log(`${failures} failed`);
  process.exit(1);
}
