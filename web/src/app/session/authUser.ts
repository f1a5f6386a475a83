export type ProfileCode = "ADMIN" | "CME" | "SURGERY";

export interface ProfileModule {
  name: string;
  path: string;
}

export interface CurrentProfile {
  code: ProfileCode | string;
  name?: string;
  /** No inactivity logout for this profile. */
  alwaysConnected?: boolean;
  modules?: ProfileModule[];
}

export interface SessionUser {
  id?: number;
  name?: string;
  email?: string;
  phone?: string;
  photo?: string;
  photoDescriptor?: unknown;
  isFirstAccess?: boolean;
  currentProfile?: CurrentProfile;
  [key: string]: unknown;
}

/** The signed-in user as the sign-in mutations return it and as it is stored. */
export interface AuthUser {
  accessToken?: string;
  user?: SessionUser;
}
