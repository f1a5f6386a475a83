import { lazy, Suspense, useSyncExternalStore } from "react";
import { subscribeUnhandledFailures, unhandledFailures } from "../../api/requestFailures";

// Loaded with the first failure: the sign-in screen carries none of the dialogs.
const UnhandledFailureView = lazy(() => import("./UnhandledFailureView"));

/** The app's own report of refused writes that their screens showed nothing of. */
export function UnhandledFailureDialog() {
  const failures = useSyncExternalStore(subscribeUnhandledFailures, unhandledFailures);
  if (failures.length === 0) return null;
  return (
    <Suspense fallback={null}>
      <UnhandledFailureView failures={failures} />
    </Suspense>
  );
}
