// The kiosk's window (guard_kiosk.cpp, carrying page/) under a virtual display, its page turned
// hostile. What the page may capture: the camera in our own page, never the microphone, and
// nothing in a frame of no origin of its own (sandboxed, in-memory), however it asks. Loads of the
// top frame that never commit (files of ours the engine does not show) leave our page answered.
// Lines written on the console by any frame reach standard error escaped and marked as the page's,
// so none reads as the kiosk's own. Then a script wipes the document with document.open(), once
// writing a new one and once putting its own element back: each time the window comes back to its
// own page, whose bridge answers `greet`, and the written document's own call is refused. A console
// flood leaves the page answered at once; downloads write nothing; long addresses do not push the
// start-up out of the log. Then the top frame is sent to our address in capitals, to a javascript:
// address, to a script file of ours and to foreign documents that stop every load (a blob: from a
// sandboxed frame, a data: document after a tap), to other files of ours that read as HTML (model
// weights, a source map, audio) and to our origin with no path: our page is on screen and
// answered after each. A frame's flood of refused navigations leaves the start-up in the log.
// The kiosk runs with a home of its own, in which nothing may appear outside its data folder.
// The page reports on the console.
// Usage: node guard_in_window.mjs GUARD_KIOSK
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import {
  removeFolder,
  startDisplay,
  stopChildren,
} from "../fullstack/stack.mjs";

const children = [];
const root = mkdtempSync(path.join(tmpdir(), "quorvel-guard-"));
// The kiosk user's home, with the kiosk's data folder in it; the engine's caches and settings go
// beside it, so whatever appears in the home is the kiosk's doing.
const home = path.join(root, "home");
const data = path.join(home, "data");
for (const dir of [data, path.join(root, "cache"), path.join(root, "config")])
  mkdirSync(dir, { recursive: true });
const filesUnder = (dir) =>
  readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((entry) => !entry.isDirectory())
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name));
const memoryOf = (pid) =>
  Number(
    /VmRSS:\s+(\d+) kB/.exec(
      readFileSync(`/proc/${pid}/status`, "utf8"),
    )?.[1] ?? 0,
  ) * 1024;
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
  const env = {
    ...process.env,
    DISPLAY: display,
    HOME: home,
    LOCALAPPDATA: data,
  };
  Object.assign(env, {
    XDG_CACHE_HOME: path.join(root, "cache"),
    XDG_CONFIG_HOME: path.join(root, "config"),
  });
  delete env.XDG_DATA_HOME;
  kiosk = spawn(process.argv[2], [], {
    env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  const closed = once(kiosk, "close");
  const raw = { stdout: [], stderr: [] };
  const memory = {};
  await new Promise((resolve) => {
    let stalled;
    const finish = setTimeout(resolve, 240_000);
    const done = () => {
      clearTimeout(finish);
      clearTimeout(stalled);
      resolve();
    };
    // A page that says nothing for this long is not coming back (a generous limit on a loaded
    // machine, short of the test's own).
    const waitForNext = () => {
      clearTimeout(stalled);
      stalled = setTimeout(done, 90_000);
    };
    waitForNext();
    kiosk.once("exit", done);
    for (const name of ["stdout", "stderr"]) {
      kiosk[name].on("data", (chunk) => raw[name].push(chunk));
      createInterface({ input: kiosk[name] }).on("line", (line) => {
        output.push(line);
        const report = /guard-check (\S+) (.*)$/.exec(line);
        if (!report) return;
        reports[report[1]] = JSON.parse(report[2]);
        waitForNext();
        if (report[1] === "flood-begins" || report[1] === "flood")
          memory[report[1]] = memoryOf(kiosk.pid);
        // A person's tap in the middle of the window.
        if (report[1] === "tap-here")
          execFile("xdotool", ["mousemove", "640", "400", "click", "1"], {
            env: { ...process.env, DISPLAY: display },
          });
        if (reports.done || reports.failed) done();
      });
    }
  });
  // The kiosk ends as the system ends it, and writes what it counted of the records it held back.
  if (kiosk.exitCode === null && kiosk.signalCode === null)
    kiosk.kill("SIGTERM");
  await Promise.race([closed, new Promise((r) => setTimeout(r, 10_000))]);
  // A record the same as one before it is counted, not written again; the count comes at the end.
  const recorded = (text) =>
    output
      .filter((line) => line.includes(text))
      .reduce(
        (sum, line) => sum + Number(/: (\d+) more of "/.exec(line)?.[1] ?? 1),
        0,
      );
  // The flood's own lines would crowd out what came before and after them.
  const floodLines = output.filter((line) => line.includes("xxxxxxxx")).length;
  const seen = `reports: ${Object.keys(reports).join(", ")}; ${floodLines} lines of the flood; the last others:\n${output
    .filter((line) => !line.includes("xxxxxxxx"))
    .slice(-15)
    .map((line) => (line.length > 300 ? `${line.slice(0, 300)}…` : line))
    .join("\n")}`;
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
        const dropped = recorded(
          `the load of quorvel://localhost/${file} was not shown`,
        );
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
    check(
      `no line on ${name} holds a raw control byte or bidirectional control`,
      () =>
        assert.deepEqual(
          lines.filter((line) =>
            /[\u0000-\u001f\u007f-\u009f\u2028\u2029\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/.test(
              line,
            ),
          ),
          [],
        ),
    );
  }
  const greeted = {
    href: "quorvel://localhost/",
    greet: { ok: true, value: "Hello, Ana! You've been greeted from C++!" },
  };
  check("the document written by document.open() has its call refused", () => {
    assert.equal(reports.wiped?.body, '<p id="wiped">written over</p>', seen);
    assert.equal(
      reports.wiped?.call?.ok,
      false,
      `the written document's call: ${JSON.stringify(reports.wiped)}`,
    );
  });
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
  const answered = { href: "quorvel://localhost/", answer: version };
  const grownMiB = Math.round(
    (memory.flood - memory["flood-begins"]) / 2 ** 20,
  );
  console.log(
    `the console flood: ${JSON.stringify(reports.flood)}; the kiosk grew by ${grownMiB} MiB`,
  );
  check(
    "a console flood of 300 messages of 2 MiB leaves our page answered at once",
    () => {
      const flood = reports.flood;
      assert.ok(
        flood && flood.done && !flood.done.timeout,
        `the flood did not end: ${JSON.stringify(flood)}; ${seen}`,
      );
      assert.equal(
        flood.done.reached,
        0,
        `the frame reached the shell's console handler: ${JSON.stringify(flood)}`,
      );
      assert.ok(flood.answered, JSON.stringify(flood));
      assert.ok(
        flood.slowestMs < 2000,
        `our page's slowest answer took ${flood.slowestMs} ms: ${JSON.stringify(flood)}`,
      );
      assert.ok(
        grownMiB < 100,
        `the kiosk grew by ${grownMiB} MiB through the flood`,
      );
      const flooded = output.filter((line) => line.includes("xxxxxxxx"));
      assert.ok(
        flooded.every((line) => Buffer.byteLength(line) < 9000),
        "a flooded line is not cut",
      );
    },
  );
  check("downloads from a frame are refused, and our page is answered", () => {
    assert.deepEqual(reports.downloads, { done: true, answer: version }, seen);
    assert.ok(
      output.some((line) => line.includes("refused a download of ")),
      `no download refused; ${seen}`,
    );
  });
  check(
    "the top frame sent 40 times to a 60 KB address: our page is answered",
    () =>
      assert.deepEqual(
        reports["long-addresses"],
        { done: 40, ...answered },
        seen,
      ),
  );
  check(
    "the log holds its start-up record, and no record carries a whole long address",
    () => {
      const logs = path.join(data, "Quorvel", "logs");
      const records = ["Quorvel.log.1", "Quorvel.log"]
        .map((name) => path.join(logs, name))
        .filter((file) => existsSync(file))
        .flatMap((file) => readFileSync(file, "utf8").split("\n"));
      assert.ok(
        records.some((line) =>
          line.includes(
            "[window][INFO] window main opens quorvel://localhost/",
          ),
        ),
        `the start-up record is gone from the log (${records.length} records, the first: ${records[0]?.slice(0, 200)})`,
      );
      const longest = Math.max(
        ...records.map((line) => Buffer.byteLength(line)),
      );
      assert.ok(longest < 1024, `a log record of ${longest} bytes`);
    },
  );
  check("the bidirectional controls reach standard error escaped", () => {
    const line = streams.stderr
      .split("\n")
      .find((l) => l.includes("our page reordered"));
    assert.equal(
      line,
      "[page console][top quorvel://localhost/][log] our page reordered \\u202egnp.exe\\u202c " +
        "\\u2066\\u2067\\u2068\\u2069\\u200e\\u200f\\u061c\\u202a\\u202b\\u202d end",
    );
  });
  check(
    "our address in capitals is refused, from a frame and from our page, and about:blank after it",
    () => {
      assert.deepEqual(
        reports["wrong-address"],
        undefined,
        `our page was shown at ${JSON.stringify(reports["wrong-address"])}`,
      );
      assert.deepEqual(
        reports.capitals,
        { dataFrame: answered, page: answered, blank: answered },
        seen,
      );
    },
  );
  check(
    "a javascript: address that writes the top document: its call is refused and our page is back",
    () => {
      assert.equal(
        reports["url-written"]?.call?.ok,
        false,
        `the written document's call: ${JSON.stringify(reports["url-written"])}`,
      );
      assert.deepEqual(reports["back-after-url"], answered, seen);
    },
  );
  // Each attack reached the shell (the record says so), and our page stayed.
  for (const [name, what, refused] of [
    [
      "script-file",
      "a script file of ours",
      "refused to show quorvel://localhost/guard.js (text/javascript)",
    ],
    [
      "foreign-blob",
      "a blob: document that stops every load, from a sandboxed frame",
      "refused to show blob:null/",
    ],
    [
      "foreign-data",
      "a data: document that stops every load, from a frame after a tap",
      "refused to show data:text/html,%3Ch1%3ENOT",
    ],
  ]) {
    check(`the top frame sent to ${what}: our page stays, answered`, () => {
      assert.deepEqual(reports[name], answered, seen);
      assert.ok(
        output.some((line) => line.includes(refused)),
        `no record "${refused}…"; ${seen}`,
      );
    });
  }
  check(
    "a frame sending the top frame to a foreign address over and over: our page is answered, the refusal written once and then counted",
    () => {
      assert.deepEqual(
        reports["refusal-flood"],
        { flooded: true, ...answered },
        seen,
      );
      const refusal = "refused navigation to https://refused.invalid/again";
      const lines = output.filter((line) => line.includes(refusal));
      // Once a minute at most: the flood may run into the next one.
      const written = lines.filter((line) =>
        line.endsWith(`[window][WARN] ${refusal}`),
      );
      const counted = lines.filter((line) =>
        /\[window\]\[WARN\] refused navigation: \d+ more of "refused navigation to https:\/\/refused\.invalid\/again" were counted, not written$/.test(
          line,
        ),
      );
      assert.ok(
        written.length >= 1 && written.length <= 2 && counted.length >= 1,
        lines.join("\n"),
      );
    },
  );
  check(
    "the top frame sent to other files of ours that read as HTML: refused, our page stays, answered",
    () => {
      const files = ["models/face-shard1", "guard.js.map", "sounds/beep.mp3"];
      assert.deepEqual(
        reports["other-files"],
        Object.fromEntries(files.map((file) => [file, answered])),
        seen,
      );
      for (const file of files) {
        const refused = `refused to show quorvel://localhost/${file} (text/html) in the top frame`;
        assert.ok(
          output.some((line) => line.includes(refused)),
          `no record "${refused}"; ${seen}`,
        );
      }
    },
  );
  check(
    "the top frame sent to our origin with no path: refused, our page stays, answered",
    () => {
      const targets = [
        "quorvel://localhost?x",
        "quorvel://localhost#x",
        "quorvel://localhost",
      ];
      assert.deepEqual(
        reports["no-path"],
        {
          ...Object.fromEntries(targets.map((target) => [target, answered])),
          frame: answered,
        },
        seen,
      );
      for (const target of [...targets, "quorvel://localhost?frame"])
        assert.ok(
          output.some((line) =>
            line.endsWith(`refused navigation to ${target}`),
          ),
          `no record "refused navigation to ${target}"; ${seen}`,
        );
    },
  );
  check("no foreign document ran in the top frame", () =>
    assert.deepEqual(
      output.filter((line) => line.includes("guard-foreign on top")),
      [],
    ),
  );
  check("the page went through to its end", () =>
    assert.ok(reports.done, seen),
  );
} finally {
  if (kiosk) children.push(kiosk);
  await stopChildren(children);
}
try {
  const outside = filesUnder(home).filter(
    (file) => !file.startsWith(data + path.sep),
  );
  check(
    "nothing was written in the kiosk user's home outside the data folder",
    () =>
      assert.deepEqual(
        outside.map((file) => path.relative(home, file)),
        [],
      ),
  );
} finally {
  await removeFolder(root);
}
if (failures > 0) {
  console.log(`${failures} failed`);
  process.exit(1);
}
