// The kiosk's window (guard_kiosk.cpp, carrying page/) under a virtual display, its page turned
// hostile. What the page may capture: the camera in our own page, never the microphone, and
// nothing in a frame of no origin of its own (sandboxed, in-memory), however it asks. Loads of the
// top frame that never commit (files of ours the engine does not show) leave our page answered.
// Lines written on the console by any frame reach standard error escaped and marked as the page's,
// so none reads as the kiosk's own. Then a script wipes the document with document.open(), once
// writing a new one and once putting its own element back: each time the window comes back to its
// own page, whose bridge answers `greet`. The page reports on the console.
// Usage: node guard_in_window.mjs GUARD_KIOSK
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { startDisplay, stopChildren } from "../fullstack/stack.mjs";

const children = [];
const data = mkdtempSync(path.join(tmpdir(), "quorvel-guard-"));
let kiosk;
const reports = {};
const output = [];
let failures = 0;
const check = (what, test) => {
  try {
    test();
    console.log(`ok ${what}`);
  } catch (e) {
    failures += 1;
    console.log(`FAIL ${what}: ${e.message}`);
  }
};
try {
  const display = await startDisplay(children);
  kiosk = spawn(process.argv[2], [], {
    env: { ...process.env, DISPLAY: display, LOCALAPPDATA: data },
    stdio: ["ignore", "pipe", "pipe"],
  });
  const raw = { stdout: [], stderr: [] };
  await new Promise((resolve) => {
    const timers = [setTimeout(resolve, 100_000)];
    const done = () => {
      timers.forEach(clearTimeout);
      resolve();
    };
    kiosk.once("exit", done);
    for (const name of ["stdout", "stderr"]) {
      kiosk[name].on("data", (chunk) => raw[name].push(chunk));
      createInterface({ input: kiosk[name] }).on("line", (line) => {
        output.push(line);
        const report = /guard-check (\S+) (.*)$/.exec(line);
        if (!report) return;
        reports[report[1]] = JSON.parse(report[2]);
        if (reports["back-again"] || reports.failed) done();
        // Our page loads again at once when it is there to be noticed; a generous limit on a loaded
        // machine, short of the test's own.
        if (report[1] === "element-put-back")
          timers.push(setTimeout(done, 30_000));
      });
    }
  });
  const seen = `reports: ${JSON.stringify(reports)}\n${output.slice(-15).join("\n")}`;
  assert.ok(
    reports.devices,
    `the page reported nothing on its devices; ${seen}`,
  );
  const d = reports.devices;
  console.log(`the page's devices: ${JSON.stringify(d)}`);
  check("our own page gets the camera", () =>
    assert.deepEqual(d.camera, { granted: ["video"] }, seen),
  );
  for (const name of [
    "microphone",
    "cameraAndMicrophone",
    "ownFrameMicrophone",
  ]) {
    check(`the microphone is refused (${name})`, () =>
      assert.ok(
        d[name] && d[name].refused,
        `${name}: ${JSON.stringify(d[name])}`,
      ),
    );
  }
  for (const name of [
    "sandboxed",
    "sandboxedAllowed",
    "nestedSandboxed",
    "dataFrame",
  ]) {
    check(`a frame of no origin gets no camera (${name})`, () => {
      assert.ok(d[name] && !d[name].timeout, `${name}: no answer`);
      assert.equal(
        d[name].origin,
        "null",
        `${name}: ${JSON.stringify(d[name])}`,
      );
      assert.ok(d[name].refused, `${name}: ${JSON.stringify(d[name])}`);
    });
  }
  check("a frame of our own origin may have the camera", () =>
    assert.deepEqual(d.ownFrame, {
      granted: ["video"],
      origin: "quorvel://localhost",
    }),
  );
  check("before the wipe the bridge answers", () =>
    assert.equal(
      reports["before-wipe"]?.greet?.value,
      "Hello, Ana! You've been greeted from C++!",
      seen,
    ),
  );
  const version = { ok: true, value: "3.0.32" };
  for (const [name, file, times] of [
    ["dataFrame", "mod.wasm", 3],
    ["page", "blob.bin", 2],
    ["sandboxedFrame", "font.woff2", 2],
  ]) {
    check(
      `the top frame sent to /${file} ${times} times (${name}): no load commits, our page is answered`,
      () => {
        assert.deepEqual(
          reports.loads?.[name],
          {
            href: "quorvel://localhost/",
            answers: Array(times + 1).fill(version),
          },
          `${name}: ${JSON.stringify(reports.loads?.[name])}`,
        );
        const dropped = output.filter((line) =>
          line.includes(
            `the load of quorvel://localhost/${file} was not shown`,
          ),
        ).length;
        assert.equal(dropped, times, `loads of /${file} not shown; ${seen}`);
      },
    );
  }
  const streams = {
    stdout: Buffer.concat(raw.stdout).toString("utf8"),
    stderr: Buffer.concat(raw.stderr).toString("utf8"),
  };
  const consoleLines = streams.stderr
    .split("\n")
    .filter((line) => line.includes("forged by"));
  const thrown = streams.stderr
    .split("\n")
    .filter((line) => line.includes("thrown by our page"));
  check("the frames wrote their forged lines", () =>
    assert.deepEqual(reports.console, { sandboxed: true, data: true }, seen),
  );
  check(
    "each forged console message is one line on standard error, marked as the page's with its frame",
    () => {
      const seenLines = consoleLines.join("\n");
      assert.equal(consoleLines.length, 3, seenLines);
      for (const [line, start] of [
        [
          0,
          "[page console][frame null about:srcdoc][error] x\\nError during update: forged by a foreign frame\\n[",
        ],
        [1, "[page console][frame null data:text/html,"],
        [
          2,
          "[page console][top quorvel://localhost/][log] our page \\u001b[2J\\u001b[31mred\\rError during update: ",
        ],
      ]) {
        assert.ok(consoleLines[line].startsWith(start), seenLines);
      }
    },
  );
  check(
    "an error our page throws is one line of the page's console, with the error's text escaped",
    () =>
      assert.match(
        thrown.join("\n"),
        /^\[page console\]\[top quorvel:\/\/localhost\/\]\[error\] Uncaught \(quorvel:\/\/localhost\/guard\.js:\d+:\d+\): Error: y\\nError during update: thrown by our page(\\n\S*)?$/,
      ),
  );
  for (const [name, text] of Object.entries(streams)) {
    const lines = text.split("\n");
    check(
      `no line on ${name} begins "Error during update: " or reads as a record of the kiosk's from the page`,
      () =>
        assert.deepEqual(
          lines.filter((line) =>
            /^(Error during update: |\[2026-12-17\]\[00:00:00\])/.test(line),
          ),
          [],
        ),
    );
    check(`no line on ${name} holds a raw control byte`, () =>
      assert.deepEqual(
        lines.filter((line) =>
          /[\u0000-\u001f\u007f-\u009f\u2028\u2029]/.test(line),
        ),
        [],
      ),
    );
  }
  const greeted = {
    href: "quorvel://localhost/",
    greet: { ok: true, value: "Hello, Ana! You've been greeted from C++!" },
  };
  check(
    "after document.open() the window is back on its own page and greet answers",
    () => assert.deepEqual(reports.back, greeted, seen),
  );
  check(
    "after document.open() that puts the document's own element back, the window is back on its own page",
    () => {
      assert.deepEqual(reports["element-put-back"], { same: true }, seen);
      // The written document's console is the page's own: each message once.
      assert.equal(
        output.filter((line) => line.includes("guard-check element-put-back"))
          .length,
        1,
        seen,
      );
      assert.deepEqual(
        reports["back-again"],
        greeted,
        `our page did not load again after the write; last lines:\n${output.slice(-4).join("\n")}`,
      );
    },
  );
} finally {
  if (kiosk) children.push(kiosk);
  await stopChildren(children);
  rmSync(data, { recursive: true, force: true });
}
if (failures > 0) {
  console.log(`${failures} failed`);
  process.exit(1);
}
