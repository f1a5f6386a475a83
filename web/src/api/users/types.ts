import type { ProfileCodeEnum } from "../enums";
import type { Int } from "../scalars";

/** `UserAuthInput`: as typed, with the kiosk's configured profile code. */
export interface UserAuthInput {
  username: string;
  password: string;
  profile?: string;
}

/** `FacialAuthInput`: the captured face's descriptor (empty when none) and the profile code. */
export interface FacialAuthInput {
  photoDescriptor: number[];
  profile?: string;
}

/** `SelfUpdateUserInput` of the first access. */
export interface SelfUpdateUserInput {
  email: string;
  phone: string;
  password: string;
  /** The captured image as base64 text. */
  photo: string;
  photoDescriptor: number[];
}

export interface SelfUpdateUserProfileInput {
  name: string;
  email: string;
  phone: string;
}

export interface SelfUpdateUserPhotoInput {
  photo: string;
  photoDescriptor: number[];
}

/** `SelfUser`. */
export interface SelfUser {
  id: Int;
  name?: string | null;
  email?: string | null;
  phone?: string | null;
  username?: string | null;
  photo?: string | null;
  isFirstAccess?: boolean | null;
}

/** What the three self updates answer, each its own selection. */
export interface SelfUpdatedUser {
  name?: string | null;
  email?: string | null;
  phone?: string | null;
  photo?: string | null;
  photoDescriptor?: number[] | null;
}

/** An element of `UserProfiles`. */
export interface UserProfile {
  id: Int;
  name: string;
  code: ProfileCodeEnum | string;
}
