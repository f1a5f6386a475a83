// A bare page for browser tests of the back-end hooks: it mounts one per-operation hook, by
// name, inside the page's query cache and lets the test drive it through `window.__probe`.
//   index.html?hook=useKit&args=[{"id":3}]   a query hook with its arguments
//   index.html?hook=useMaterial               a mutation hook; call __probe.mutate(vars)
import { QueryClientProvider } from "@tanstack/react-query";
import { useEffect } from "react";
import { createRoot } from "react-dom/client";
import { QUERY_CLIENT } from "../../src/api/client";

const hooks = Object.assign({}, ...Object.values(import.meta.glob("../../src/api/*/hooks.ts", { eager: true })));

/** An `ApiError` without the raised failure itself, which does not survive structured cloning. */
function plainError(error) {
  if (!error || typeof error !== "object") return error ?? null;
  const { error: raised, ...rest } = error;
  return { ...rest, raisedAs: raised?.constructor?.name ?? typeof raised };
}

function Probe({ name, args }) {
  const hook = hooks[name];
  if (typeof hook !== "function") throw new Error(`no hook named ${name}`);
  const result = hook(...args);
  useEffect(() => {
    window.__probe = {
      state: () => ({
        status: result.status,
        fetchStatus: result.fetchStatus,
        data: result.data ?? null,
        error: plainError(result.error),
      }),
      mutate: (variables) =>
        result.mutateAsync(variables).then(
          (data) => ({ data: data ?? null }),
          (error) => ({ error: plainError(error) }),
        ),
    };
  });
  return <pre data-testid="probe-state">{result.status}</pre>;
}

const params = new URLSearchParams(location.search);
createRoot(document.getElementById("probe")).render(
  <QueryClientProvider client={QUERY_CLIENT}>
    <Probe name={params.get("hook")} args={JSON.parse(params.get("args") ?? "[]")} />
  </QueryClientProvider>,
);
