// The embedded page's files as the real web view receives them: the kiosk (window_kiosk.cpp,
// carrying window-page/) under a virtual display; its page reports what it saw on the console,
// the kiosk what it was asked. Checks each answer's status, content type, cache policy and tag;
// the WebAssembly module compiling as it streams; and, after a second page load, the picture
// revalidated by its tag (304) and still shown.
// Usage: node served_in_window.mjs WINDOW_KIOSK
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import {
  removeFolder,
  startDisplay,
  stopChildren,
} from "../fullstack/stack.mjs";

const page = fileURLToPath(new URL("window-page/", import.meta.url));
const tagOf = (file) =>
  `"${createHash("sha256")
    .update(readFileSync(path.join(page, file)))
    .digest("hex")
    .slice(0, 32)}"`;
const sizeOf = (file) => readFileSync(path.join(page, file)).length;

const children = [];
const data = mkdtempSync(path.join(tmpdir(), "quorvel-served-"));
let kiosk;
try {
  const display = await startDisplay(children);
  kiosk = spawn(process.argv[2], [], {
    env: { ...process.env, DISPLAY: display, LOCALAPPDATA: data },
    stdio: ["ignore", "ignore", "pipe"],
  });
  const reports = {};
  const served = [];
  await new Promise((resolve, reject) => {
    const timer = setTimeout(
      () =>
        reject(
          new Error(
            `the page reported ${Object.keys(reports).join(", ") || "nothing"} in 60 s`,
          ),
        ),
      60_000,
    );
    kiosk.once("exit", (code) =>
      reject(new Error(`the kiosk ended (${code}) before its page reported`)),
    );
    createInterface({ input: kiosk.stderr }).on("line", (line) => {
      const request = /^served (\S+) if-none-match=(.*) -> (\d+)$/.exec(line);
      if (request)
        served.push({
          path: request[1],
          ifNoneMatch: request[2],
          status: Number(request[3]),
        });
      const report = /served-check (first|again) (.*)$/.exec(line);
      if (report) reports[report[1]] = JSON.parse(report[2]);
      if (reports.first && reports.again) {
        clearTimeout(timer);
        resolve();
      }
    });
  });

  const page = {
    type: "text/html",
    cache: "no-cache",
    etag: tagOf("index.html"),
    bytes: sizeOf("index.html"),
  };
  const expected = [
    { path: "/", status: 200, ...page },
    { path: "/home", status: 200, ...page },
    {
      path: "/assets/served-Ab12Cd34.js",
      status: 200,
      type: "text/javascript",
      cache: "max-age=31536000, immutable",
      etag: tagOf("assets/served-Ab12Cd34.js"),
      bytes: sizeOf("assets/served-Ab12Cd34.js"),
    },
    {
      path: "/assets/module-Qw12Er34.wasm",
      status: 200,
      type: "application/wasm",
      cache: "max-age=31536000, immutable",
      etag: tagOf("assets/module-Qw12Er34.wasm"),
      bytes: sizeOf("assets/module-Qw12Er34.wasm"),
    },
    {
      path: "/img/mark.png",
      status: 200,
      type: "image/png",
      cache: "no-cache",
      etag: tagOf("img/mark.png"),
      bytes: sizeOf("img/mark.png"),
    },
  ];
  assert.deepEqual(reports.first.answers, expected);
  console.log(
    "ok every answer carries its status, content type, cache policy and tag",
  );
  assert.equal(reports.first.wasm, 42, "the module compiled as it streamed in");
  console.log("ok the WebAssembly module compiles as it streams in");
  assert.equal(reports.first.picture, 2);
  const again = served.filter(
    (r) => r.path === "/img/mark.png" && r.ifNoneMatch !== "",
  );
  assert.deepEqual(
    again,
    [
      {
        path: "/img/mark.png",
        ifNoneMatch: tagOf("img/mark.png"),
        status: 304,
      },
    ],
    JSON.stringify(served),
  );
  assert.equal(reports.again.picture, 2, "the revalidated picture is shown");
  console.log(
    "ok on the next page load the picture is revalidated by its tag (304) and shown",
  );
} finally {
  if (kiosk) children.push(kiosk);
  await stopChildren(children);
  await removeFolder(data);
}
