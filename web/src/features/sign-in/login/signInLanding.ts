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

/** A sign-in answer that holds no signed-in user is a failure, never an empty success. */
export function requireSignedInUser(answer: AuthUser | null | undefined): AuthUser {
  if (!answer?.accessToken || !answer.user) throw new Error("Unknown error");
  return answer;
}
