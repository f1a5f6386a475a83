/**
 * The failures of back-end writes that no screen took care of: the mutation cache hands them
 * here, and the app's failure dialog shows them until the person closes it.
 */
import type { ApiError } from "./client";

/** What a request's `meta` may say about its failure. */
export interface FailureMeta {
  /** The failure stays silent: nothing the person did is lost by it. */
  silent?: boolean;
  /** Whether the screen that sent it shows the failure itself; asked when the failure arrives. */
  shownByScreen?: () => boolean;
}

type Listener = () => void;

const listeners = new Set<Listener>();
let unshown: readonly ApiError[] = [];

function changed(next: readonly ApiError[]) {
  unshown = next;
  for (const listener of listeners) listener();
}

/** Queues a failure for the app's failure dialog. */
export function reportUnhandledFailure(error: ApiError): void {
  changed([...unshown, error]);
}

/** The failures waiting to be seen, oldest first. */
export const unhandledFailures = (): readonly ApiError[] => unshown;

/** The person has seen them. */
export function dismissUnhandledFailures(): void {
  if (unshown.length > 0) changed([]);
}

export function subscribeUnhandledFailures(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Whether a failed write must be shown by the app: its screen neither handles it nor keeps it silent on purpose. */
export function needsDefaultFailure(meta: FailureMeta | undefined, hasOwnOnError: boolean): boolean {
  if (hasOwnOnError || meta?.silent) return false;
  return !meta?.shownByScreen?.();
}
