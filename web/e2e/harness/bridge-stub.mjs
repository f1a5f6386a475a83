// Stub of the native bridge (`window.__QUORVEL__`) for browser tests. Answers are
// scripted per command in the test process and every call is recorded there, so the
// record survives the page's full reloads.
//   answers: { [command]: { value } | { error: "text" } | { delayMs, value } | (args) => answer }

export async function installBridgeStub(context, { answers = {}, os = { platform: "linux", family: "unix", arch: "x86_64", version: "test" } } = {}) {
  const calls = [];
  const scripted = { "plugin:app|version": { value: "3.0.32" }, ...answers };
  await context.exposeBinding("__quorvelBridgeCall", async (_source, cmd, args) => {
    calls.push({ cmd, args });
    let answer = scripted[cmd];
    if (typeof answer === "function") answer = await answer(args);
    if (!answer) return { ok: false, error: `Unknown command ${cmd}` };
    if (answer.delayMs) await new Promise((r) => setTimeout(r, answer.delayMs));
    return "error" in answer ? { ok: false, error: answer.error } : { ok: true, value: answer.value ?? null };
  });
  await context.addInitScript((osInfo) => {
    window.__QUORVEL__ = {
      os: osInfo,
      invoke(cmd, args = {}) {
        return window.__quorvelBridgeCall(cmd, args).then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
      },
    };
  }, os);
  return {
    calls,
    callsOf: (cmd) => calls.filter((c) => c.cmd === cmd),
    /** Changes the scripted answer of one command from now on. */
    answer(cmd, answer) {
      scripted[cmd] = answer;
    },
  };
}
