import { QueryClientProvider } from "@tanstack/react-query";
import { gql } from "graphql-tag";
import { act, useEffect } from "react";
import { createRoot } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { QUERY_CLIENT, useGqlMutation, type ApiError, type GqlMutationOptions } from "./client";
import { dismissUnhandledFailures, unhandledFailures } from "./requestFailures";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const SAVE = gql`
  mutation Save($id: Int) {
    save(id: $id) {
      id
    }
  }
`;

const refused = () =>
  new Response(JSON.stringify({ data: null, errors: [{ message: "refused", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-1" }] }), {
    status: 200,
    headers: { "Content-Type": "application/json" },
  });

interface Screen {
  options?: GqlMutationOptions<unknown>;
  /** How the screen sends: plainly, with its own failure handler, or awaiting the answer. */
  send: "plain" | "withOnError" | "awaited";
  readsFailure?: boolean;
}

/** Mounts a screen that sends the write once, lets the refusal arrive, and answers the failures left for the app. */
async function failuresLeftBy({ options, send, readsFailure }: Screen, { unmountFirst = false } = {}): Promise<readonly ApiError[]> {
  function Sender() {
    const mutation = useGqlMutation(SAVE, options);
    const { mutate, mutateAsync } = mutation;
    useEffect(() => {
      if (send === "plain") mutate({ id: 1 });
      if (send === "withOnError") mutate({ id: 1 }, { onError: () => undefined });
      if (send === "awaited") mutateAsync({ id: 1 }).catch(() => undefined);
    }, [mutate, mutateAsync]);
    return readsFailure && mutation.isError ? <p>refused</p> : null;
  }
  const root = createRoot(document.createElement("div"));
  await act(async () =>
    root.render(
      <QueryClientProvider client={QUERY_CLIENT}>
        <Sender />
      </QueryClientProvider>,
    ),
  );
  if (unmountFirst) act(() => root.unmount());
  await act(() =>
    vi.waitFor(() =>
      expect(
        QUERY_CLIENT.getMutationCache()
          .getAll()
          .some((entry) => entry.state.status === "error"),
      ).toBe(true),
    ),
  );
  if (!unmountFirst) act(() => root.unmount());
  return unhandledFailures();
}

beforeEach(() => {
  localStorage.setItem("totem_config", JSON.stringify({ serverAddress: "http://back:9" }));
  // The refusal arrives a moment later, as the back-end's does: after the screen may have gone.
  vi.stubGlobal(
    "fetch",
    vi.fn(() => new Promise<Response>((answer) => setTimeout(() => answer(refused()), 20))),
  );
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  QUERY_CLIENT.getMutationCache().clear();
  dismissUnhandledFailures();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  localStorage.clear();
});

describe("a refused write nobody shows", () => {
  it("goes to the app's failure dialog with its exception id", async () => {
    expect((await failuresLeftBy({ send: "plain" })).map((failure) => failure.exceptionId)).toEqual(["EXC-1"]);
  });

  it.each<[string, Screen]>([
    ["the hook's own onError", { options: { onError: () => undefined }, send: "plain" }],
    ["the call's own onError", { send: "withOnError" }],
    ["an awaited answer", { send: "awaited" }],
    ["a screen that reads the failure", { send: "plain", readsFailure: true }],
    ["a write kept silent on purpose", { options: { meta: { silent: true } }, send: "plain" }],
  ])("is left to %s", async (_case, screen) => {
    expect(await failuresLeftBy(screen)).toEqual([]);
  });

  it("whose screen was left before the answer goes to the app even when the screen awaited it", async () => {
    expect(await failuresLeftBy({ send: "awaited" }, { unmountFirst: true })).toHaveLength(1);
  });

  it("writes one console line without the request's variables", async () => {
    await failuresLeftBy({ send: "plain" });
    const lines = vi.mocked(console.error).mock.calls;
    expect(lines).toHaveLength(1);
    expect(lines[0][0]).toBe("Save failed:");
    expect(lines[0][1]).toEqual({ exceptionId: "EXC-1", message: "refused", code: "INTERNAL_SERVER_ERROR", data: {}, status: 200 });
  });
});
