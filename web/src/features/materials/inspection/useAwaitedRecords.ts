import { useCallback, useEffect, useRef, useState } from "react";
import type { ApiError } from "../../../api/client";

export type RecordsState = { status: "sending" } | { status: "done" } | { status: "failed"; error: ApiError };

/**
 * Sends a step's inspection records once on entry and waits for every answer, so that success is
 * shown only once the back-end took them; after a failure `retry` sends them again.
 */
export function useAwaitedRecords(send: () => Promise<unknown>) {
  const [state, setState] = useState<RecordsState>({ status: "sending" });
  const latest = useRef(send);
  latest.current = send;
  const started = useRef(false);

  const run = useCallback(async () => {
    setState({ status: "sending" });
    try {
      await latest.current();
      setState({ status: "done" });
    } catch (error) {
      setState({ status: "failed", error: error as ApiError });
    }
  }, []);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    void run();
  }, [run]);

  return { state, retry: run };
}
