import { Outlet } from "react-router";

/** Frame of the sign-in area. */
export function LoginAreaLayout() {
  return (
    <div data-testid="login-area-layout">
      <Outlet />
    </div>
  );
}
