import { lazy, Suspense } from "react";
import { Navigate } from "react-router";
import { isAuthenticated } from "../../app/session/authStorage";
import { LoadingSpinner } from "../LoadingSpinner";

// The frame is loaded on demand: the login screen does not need it.
const AuthenticatedFrame = lazy(() => import("./AuthenticatedFrame").then((module) => ({ default: module.AuthenticatedFrame })));

/** Frame of every signed-in page; without a stored user the browser goes to "/login". */
export function AuthenticatedLayout() {
  if (!isAuthenticated()) return <Navigate to="/login" replace />;
  return (
    <Suspense fallback={<LoadingSpinner full h="100vh" />}>
      <AuthenticatedFrame />
    </Suspense>
  );
}
