import type { AuthUser } from "../../../app/session/authUser";
import type { SelfUpdatedUser } from "../../../api/users/types";

/**
 * The signed-in user with the members a self update returned laid over it. The face
 * descriptor is left out: the stored user lives in session storage, and descriptors
 * are never kept there.
 */
export function mergeUpdatedUser(authUser: AuthUser, updated: SelfUpdatedUser | null | undefined): AuthUser {
  const user = { ...(authUser.user ?? {}) };
  for (const key of ["name", "email", "phone", "photo"] as const) {
    const value = updated?.[key];
    if (value !== undefined && value !== null) user[key] = value;
  }
  delete user.photoDescriptor;
  return { ...authUser, user };
}
