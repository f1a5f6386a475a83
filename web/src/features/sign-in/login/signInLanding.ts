import type { AuthUser } from "../../../app/session/authUser";

/** Where a sign-in lands: the first-access screens, or home. */
export function landingPath(authUser: AuthUser | undefined): string {
  return authUser?.user?.isFirstAccess ? "/first-access" : "/home";
}

/** Keeps the signed-in user and loads the landing page in full (a new history entry). */
export function enterSignedIn(authUser: AuthUser, setAuthUser: (authUser: AuthUser) => void): void {
  setAuthUser(authUser);
  window.location.assign(landingPath(authUser));
}
