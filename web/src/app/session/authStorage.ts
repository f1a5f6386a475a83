import type { AuthUser } from "./authUser";

/** The signed-in user lives in session storage so that it survives the page's full reloads. */
export const AUTH_USER_STORAGE_KEY = "authUser";

export function isAuthenticated(): boolean {
  return sessionStorage.getItem(AUTH_USER_STORAGE_KEY) !== null;
}

/** The stored user, or nothing when none is stored or the record cannot be read. */
export function getAuthUser(): AuthUser | undefined {
  const text = sessionStorage.getItem(AUTH_USER_STORAGE_KEY);
  if (text === null) return undefined;
  try {
    const value: unknown = JSON.parse(text);
    return value !== null && typeof value === "object" ? (value as AuthUser) : undefined;
  } catch {
    return undefined;
  }
}

export function getAccessToken(): string | undefined {
  const token = getAuthUser()?.accessToken;
  return typeof token === "string" && token !== "" ? token : undefined;
}

export function storeAuthUser(authUser: AuthUser | undefined | null): void {
  if (!authUser) return;
  sessionStorage.setItem(AUTH_USER_STORAGE_KEY, JSON.stringify(authUser));
}

export function clearAuthUser(): void {
  sessionStorage.removeItem(AUTH_USER_STORAGE_KEY);
}
