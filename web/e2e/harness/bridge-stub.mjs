// Stub of the native bridge (`window.__QUORVEL__`) for browser tests. Answers are
// scripted per command in the test process and every call is recorded there, so the
// record survives the page's full reloads.
//   answers: { [command]: { value } | { error: "text" } | { delayMs, value } | (args) => answer }

const BINDING = "__quorvelBridgeCall";
const TEST_OS = { platform: "linux", family: "unix", arch: "x86_64", version: "test" };

/** A test's scripted bridge: `handle` answers one call and records it. */
export function bridgeStub({ answers = {}, os = TEST_OS } = {}) {
  const calls = [];
  const scripted = { "plugin:app|version": { value: "3.0.32" }, ...answers };
  return {
    calls,
    os,
    callsOf: (cmd) => calls.filter((c) => c.cmd === cmd),
    /** Changes the scripted answer of one command from now on. */
    answer(cmd, answer) {
      scripted[cmd] = answer;
    },
    /** @param {string} cmd @param {unknown} args */
    async handle(cmd, args) {
      calls.push({ cmd, args });
      let answer = scripted[cmd];
      if (typeof answer === "function") answer = await answer(args);
      if (!answer) return { ok: false, error: `Unknown command ${cmd}` };
      if (answer.delayMs) await new Promise((r) => setTimeout(r, answer.delayMs));
      return "error" in answer ? { ok: false, error: answer.error } : { ok: true, value: answer.value ?? null };
    },
  };
}

/** Lets the context's pages call `handle(cmd, args)` in the test process. @param {import("playwright-core").BrowserContext} context */
export const exposeBridge = (context, handle) => context.exposeBinding(BINDING, (_source, cmd, args) => handle(cmd, args));

/** Puts `window.__QUORVEL__` on every page the context opens from now on. @param {import("playwright-core").BrowserContext} context */
export const addBridgeScript = (context, os = TEST_OS) =>
  context.addInitScript((osInfo) => {
    window.__QUORVEL__ = {
      os: osInfo,
      invoke(cmd, args = {}) {
        return window.__quorvelBridgeCall(cmd, args).then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
      },
    };
  }, os);

/** @param {import("playwright-core").BrowserContext} context */
export async function installBridgeStub(context, options = {}) {
  const stub = bridgeStub(options);
  await exposeBridge(context, stub.handle);
  await addBridgeScript(context, stub.os);
  return stub;
}
