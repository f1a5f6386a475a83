import { Navigate, Outlet } from "react-router";
import { isAuthenticated } from "../../app/session/authStorage";

/** Frame of every signed-in page; without a stored user the browser goes to "/login". */
export function AuthenticatedLayout() {
  if (!isAuthenticated()) return <Navigate to="/login" replace />;
  return (
    <div data-testid="authenticated-layout">
      <Outlet />
    </div>
  );
}
