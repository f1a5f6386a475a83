// What the kiosk stands among in the full-stack roads: a virtual display with a window manager, the
// fake back-end of web/e2e (in this process, so roads seed it and read its log), a pseudo-terminal
// scale that takes new replies on the fly, a printer share filled by the stand-in `cmd`, and per
// kiosk start a fresh data folder holding the configuration file that names all of them.
import { execFile, spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { once } from "node:events";
import { createInterface } from "node:readline";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { loadSchema, startFakeBackend } from "../../web/e2e/fake-backend/server.mjs";
import { startDriver, until } from "./webdriver.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const STANDINS = path.join(here, "../print/standins");
const run = promisify(execFile);

export const KIOSK_NAME = "TOTEM-FULLSTACK";
// The label printer the stand-in PowerShell lists: a local Zebra shared under its own name.
export const PRINTER = { id: "USB001", shareName: "ZEBRA-CME", isShared: true, isNetwork: false, address: "KIOSK-1", name: "ZEBRA-CME" };
export const ZERO = "S 0000.000 kg";

/** Starts a child and ends it with the stack (children are ended by their own id). */
function child(children, command, args, options) {
  const proc = spawn(command, args, options);
  children.push(proc);
  return proc;
}

/**
 * Removes a scratch folder a kiosk has used. The web processes of a kiosk that has just ended may
 * still be writing their caches there (a directory found empty fills again before it is removed),
 * so it is tried again until they are gone.
 */
export async function removeFolder(folder) {
  for (let attempt = 1; ; attempt += 1) {
    try {
      rmSync(folder, { recursive: true, force: true });
      return;
    } catch (e) {
      if (e.code !== "ENOTEMPTY" || attempt === 25) throw e;
      await new Promise((r) => setTimeout(r, 200));
    }
  }
}

/** Ends each child still running, the last started first, and waits for it (by its own id). */
export async function stopChildren(children) {
  for (const proc of children.reverse()) {
    if (proc.exitCode === null) {
      proc.kill("SIGTERM");
      await once(proc, "exit");
    }
  }
}

/** Xvfb on a free display with openbox on it; both join `children`. Gives the display name. */
export async function startDisplay(children) {
  // Xvfb picks a free display number and writes it to the descriptor it is given.
  const xvfb = child(children, "Xvfb", ["-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const [number] = await Promise.race([
    once(xvfb.stdio[3], "data"),
    once(xvfb, "exit").then(() => {
      throw new Error("Xvfb did not start");
    }),
  ]);
  const display = `:${String(number).trim()}`;
  child(children, "openbox", ["--sm-disable"], { env: { ...process.env, DISPLAY: display }, stdio: "ignore" });
  await until(
    async () => (await run("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"], { env: { ...process.env, DISPLAY: display } })).stdout.includes("window id"),
    { timeoutMs: 20_000, intervalMs: 100, message: "the window manager" },
  );
  return display;
}

async function startScale(children, binary) {
  const proc = child(children, binary, [ZERO], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: proc.stdout });
  const next = () =>
    new Promise((resolve, reject) => {
      lines.once("line", resolve);
      proc.once("exit", () => reject(new Error("the fake scale ended")));
    });
  const port = await next();
  return {
    port,
    /** From now on every weight request is answered with `reply` (e.g. "S 0001.250 kg"). */
    async set(reply) {
      const echoed = next();
      proc.stdin.write(`${reply}\n`);
      await echoed;
    },
  };
}

/**
 * @param {{ kiosk: string, scaleBinary: string, log: (line: string) => void }} options
 */
export async function startStack({ kiosk, scaleBinary, log }) {
  /** @type {import("node:child_process").ChildProcess[]} */
  const children = [];
  const work = mkdtempSync(path.join(tmpdir(), "quorvel-fullstack-"));
  const shares = path.join(work, "shares");
  const share = path.join(shares, "localhost", PRINTER.name);
  mkdirSync(share, { recursive: true });
  // What the page prints through the web view lands here as PDF files (automation build only).
  const printed = path.join(work, "printed");
  mkdirSync(printed);
  const runtime = path.join(work, "run");
  mkdirSync(runtime, { mode: 0o700 });
  writeFileSync(path.join(work, "printers.out"), `${JSON.stringify(PRINTER)}\r\n`);

  const [display, backend, scale] = await Promise.all([
    startDisplay(children),
    startFakeBackend({ schema: loadSchema() }),
    startScale(children, scaleBinary),
  ]);

  const env = {
    ...process.env,
    DISPLAY: display,
    PATH: `${STANDINS}:${process.env.PATH}`,
    XDG_RUNTIME_DIR: runtime,
    QUORVEL_TEST_SHARES: shares,
    QUORVEL_TEST_PS_STDOUT: path.join(work, "printers.out"),
    QUORVEL_TEST_CMD_LOG: path.join(work, "cmd.log"),
    QUORVEL_TEST_PS_LOG: path.join(work, "powershell.log"),
    QUORVEL_TEST_PRINT_FOLDER: printed,
  };
  delete env.WAYLAND_DISPLAY;

  let starts = 0;

  /**
   * A cold start of a kiosk binary under WebDriver, with a fresh data folder whose configuration
   * file names the back-end, the scale and this kiosk (plus `config`); `camera` gives it WebKit's
   * generated camera, the virtual display having none.
   * @param {{ binary?: string, config?: object, camera?: boolean }} [options]
   */
  async function startKiosk({ binary = kiosk, config = {}, camera = false } = {}) {
    starts += 1;
    const data = path.join(work, `kiosk-${starts}`);
    mkdirSync(path.join(data, "Quorvel"), { recursive: true });
    const file = { serverAddress: backend.url, name: KIOSK_NAME, scalePort: scale.port, environment: { scale: "production" }, ...config };
    writeFileSync(path.join(data, "Quorvel", "totem.config.json"), JSON.stringify(file));
    const kioskEnv = { ...env, LOCALAPPDATA: data, ...(camera ? { QUORVEL_TEST_MOCK_CAMERA: "1" } : {}) };
    const driver = await startDriver({ env: kioskEnv, log: (line) => log(`[kiosk ${starts}] ${line}`) });
    return { driver, data };
  }

  /** The jobs the share holds now, oldest first. */
  function jobs() {
    return readdirSync(share)
      .map((name) => path.join(share, name))
      .map((file) => ({ file, at: statSync(file).mtimeMs, bytes: readFileSync(file) }))
      .sort((a, b) => a.at - b.at);
  }

  /** The documents printed through the web view (each renamed into place once whole), oldest first. */
  function webViewPrints() {
    return readdirSync(printed)
      .filter((name) => name.endsWith(".pdf"))
      .map((name) => path.join(printed, name))
      .map((file) => ({ file, at: statSync(file).mtimeMs }))
      .sort((a, b) => a.at - b.at);
  }

  return {
    backend,
    scale,
    env,
    display,
    startKiosk,
    jobs,
    webViewPrints,
    clearJobs() {
      for (const folder of [share, printed]) readdirSync(folder).forEach((name) => rmSync(path.join(folder, name)));
    },
    async stop() {
      await backend.close();
      await stopChildren(children);
      await removeFolder(work);
    },
  };
}
