// A small W3C WebDriver client over plain HTTP for Debian's WebKitWebDriver: one driver process per
// kiosk start, a session whose browser is the kiosk binary, element look-ups that poll, keys, clicks,
// scripts and screenshots.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { scaled } from "../../web/e2e/harness/timeBudget.mjs";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
// Texts are compared as written (before any upper-casing style), with runs of white space as one.
const TEXT_OF = "(e) => e.textContent.replace(/\\s+/g, ' ')";
const FIRST_SHOWN = `const [css, text, exact] = arguments;
  const textOf = ${TEXT_OF};
  for (const e of document.querySelectorAll(css)) {
    if (e.getClientRects().length === 0) continue;
    if (text === null || (exact ? textOf(e).trim() === text : textOf(e).includes(text))) return e;
  }
  return null;`;
// Scrolls the element into view and, once its box has held still for two frames, names what its
// centre shows when that is not the element: a press computed on a box that still moves (a footer
// sliding back as the keyboard closes) lands where the element was.
const CENTRE_COVERED = `const [e, done] = arguments;
  e.scrollIntoView({ block: "center" });
  const box = () => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height].join();
  };
  const before = box();
  requestAnimationFrame(() =>
    requestAnimationFrame(() => {
      if (box() !== before) return done("its own box, still moving");
      const r = e.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!hit || e === hit || e.contains(hit)) return done(null);
      done(hit.closest("[data-testid]")?.getAttribute("data-testid") ?? hit.tagName.toLowerCase());
    }),
  );`;

/**
 * Polls `probe` until it gives a truthy value (or stops throwing); returns that value. The wait is
 * given for an unloaded machine and stretched by the run's time budget.
 */
export async function until(probe, { timeoutMs: givenMs = 15_000, intervalMs = 50, message = "condition" } = {}) {
  const timeoutMs = scaled(givenMs);
  const deadline = Date.now() + timeoutMs;
  let lastError;
  for (;;) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    if (Date.now() >= deadline) {
      throw new Error(`timed out waiting for ${message} (${timeoutMs} ms)${lastError ? `: ${lastError.message}` : ""}`);
    }
    await new Promise((r) => setTimeout(r, intervalMs));
  }
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = /** @type {import("node:net").AddressInfo} */ (server.address());
  await new Promise((resolve) => server.close(resolve));
  return port;
}

class WebDriverError extends Error {
  constructor(method, path, status, value) {
    super(`${method} ${path}: ${status} ${value?.error ?? ""} ${value?.message ?? JSON.stringify(value)}`);
    this.code = value?.error;
  }
}

/**
 * Starts WebKitWebDriver with this environment (the kiosk it launches inherits it).
 * @param {{ env: NodeJS.ProcessEnv, log: (line: string) => void }} options
 */
export async function startDriver({ env, log }) {
  const port = await freePort();
  const child = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], { env, stdio: ["ignore", "pipe", "pipe"] });
  const output = [];
  for (const stream of [child.stdout, child.stderr]) {
    stream.setEncoding("utf8");
    stream.on("data", (text) => {
      output.push(text);
      for (const line of text.split("\n")) if (line) log(line);
    });
  }
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const base = `http://127.0.0.1:${port}`;

  async function call(method, path, body, { timeoutMs = 30_000 } = {}) {
    const response = await fetch(base + path, {
      method,
      headers: body === undefined ? {} : { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(scaled(timeoutMs)),
    });
    const { value } = await response.json();
    if (!response.ok) throw new WebDriverError(method, path, response.status, value);
    return value;
  }

  await until(async () => (await fetch(`${base}/status`)).ok, { timeoutMs: 10_000, message: "the driver" });

  return {
    /** What the driver and the kiosk it started have written so far. */
    output: () => output.join(""),
    /**
     * Starts the binary under automation and opens a session on its window.
     * @param {string} binary
     * @param {{ timeoutMs?: number }} [options]
     */
    async newSession(binary, { timeoutMs = 60_000 } = {}) {
      const capabilities = { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: [] } } };
      const { sessionId } = await call("POST", "/session", { capabilities }, { timeoutMs });
      return new Session(call, `/session/${sessionId}`);
    },
    async stop() {
      child.kill("SIGTERM");
      await exited;
    },
    pid: child.pid,
  };
}

class Session {
  constructor(call, prefix) {
    this.call = (method, path, body, options) => call(method, prefix + path, body, options);
    this.swipes = 0;
  }

  url() {
    return this.call("GET", "/url");
  }

  /** Path of the page now shown. */
  async path() {
    return new URL(await this.url()).pathname;
  }

  async waitForPath(path, timeoutMs = 20_000) {
    await until(async () => (await this.path()) === path, { timeoutMs, message: `path ${path}` });
  }

  /** Elements matching a CSS selector now (none is an empty list). */
  async all(css) {
    const found = await this.call("POST", "/elements", { using: "css selector", value: css });
    return found.map((e) => new Element(this, e[ELEMENT]));
  }

  /**
   * The first shown element matching a CSS selector (and, when given, whose text holds `text`, or
   * with `exact` is `text`), once there is one. One look-up in the page per poll.
   */
  async find(css, { text, exact = false, timeoutMs = 20_000 } = {}) {
    return until(
      async () => {
        const found = await this.execute(FIRST_SHOWN, [css, text ?? null, exact]);
        return found && new Element(this, found[ELEMENT]);
      },
      { timeoutMs, message: `${css}${text === undefined ? "" : ` with "${text}"`}` },
    );
  }

  /** Clicks the first shown element matching `css` once it takes the click (menus slide in first). */
  async click(css, { text, exact = false, timeoutMs = 20_000 } = {}) {
    await until(
      async () => {
        const element = await this.find(css, { text, exact, timeoutMs });
        await element.click();
        return true;
      },
      { timeoutMs, intervalMs: 100, message: `a click on ${css}` },
    );
  }

  /** Waits until the page shows this text. */
  async waitForText(text, timeoutMs = 20_000) {
    await this.find("body", { text, timeoutMs });
  }

  execute(script, args = []) {
    return this.call("POST", "/execute/sync", { script, args });
  }

  /** Runs an async function body; its last argument is the callback that ends it. */
  executeAsync(script, args = [], timeoutMs = 60_000) {
    return this.call("POST", "/timeouts", { script: scaled(timeoutMs) }).then(() =>
      this.call("POST", "/execute/async", { script, args }, { timeoutMs: timeoutMs + 5_000 }),
    );
  }

  /**
   * A swipe over the point (x, y) of the window, as the touch screen hands a finger's swipe to the
   * engine: wheel ticks that scroll whatever box lies under the point by `deltaY` pixels in all.
   * The driver reads a tick's delta as the wheel's offset since its source began, and a release of
   * the actions scrolls every source back: each swipe is a source of its own, never released.
   */
  async swipe(x, y, deltaY, { ticks = 5 } = {}) {
    this.swipes += 1;
    const at = { type: "scroll", x: Math.round(x), y: Math.round(y), deltaX: 0, duration: 0 };
    const actions = Array.from({ length: ticks }, (_, tick) => ({ ...at, deltaY: Math.round((deltaY * (tick + 1)) / ticks) }));
    await this.call("POST", "/actions", { actions: [{ type: "wheel", id: `swipe-${this.swipes}`, actions }] });
  }

  /** A tap at the point (x, y) of the window, where nothing is scrolled first (released no more than a swipe). */
  async tapPoint(x, y) {
    const at = { type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 };
    const actions = [at, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }];
    await this.call("POST", "/actions", { actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "mouse" }, actions }] });
  }

  /** The window's picture, a PNG. */
  async screenshot() {
    return Buffer.from(await this.call("GET", "/screenshot"), "base64");
  }

  async close() {
    await this.call("DELETE", "").catch(() => {});
  }
}

class Element {
  constructor(session, id) {
    this.session = session;
    this.id = id;
  }

  call(method, path, body) {
    return this.session.call(method, `/element/${this.id}${path}`, body);
  }

  /** The element as a script argument. */
  ref() {
    return { [ELEMENT]: this.id };
  }

  /** Its text as written (the driver's own text also leaves out what a fixed footer covers). */
  text() {
    return this.session.execute(`return (${TEXT_OF})(arguments[0])`, [this.ref()]);
  }

  displayed() {
    return this.call("GET", "/displayed");
  }

  enabled() {
    return this.call("GET", "/enabled");
  }

  attribute(name) {
    return this.call("GET", `/attribute/${name}`);
  }

  property(name) {
    return this.call("GET", `/property/${name}`);
  }

  /** Brings the element to the middle of the window, clear of fixed headers and footers, and clicks it. */
  /** Clicks the element's centre, refusing while it moves or something else covers it (a panel still sliding away). */
  async click() {
    const covered = await this.session.executeAsync(CENTRE_COVERED, [this.ref()], 10_000);
    if (covered) throw new Error(`the click would land on ${covered}`);
    return this.call("POST", "/click", {});
  }
}
