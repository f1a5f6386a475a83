import { useGqlMutation, useGqlQuery, type GqlMutationOptions, type GqlQueryOptions } from "../client";
import type { InputVariables } from "../scalars";
import type { AuthUser } from "../../app/session/authUser";
import { FACIAL_LOGIN, SELF_UPDATE_USER, SELF_UPDATE_USER_PHOTO, SELF_UPDATE_USER_PROFILE, SELF_USER, TOTEM_LOGIN, USER_PROFILES } from "./documents";
import type {
  FacialAuthInput,
  SelfUpdatedUser,
  SelfUpdateUserInput,
  SelfUpdateUserPhotoInput,
  SelfUpdateUserProfileInput,
  SelfUser,
  UserAuthInput,
  UserProfile,
} from "./types";

export const useTotemLogin = (options?: GqlMutationOptions<AuthUser, InputVariables<UserAuthInput>>) =>
  useGqlMutation<AuthUser, InputVariables<UserAuthInput>>(TOTEM_LOGIN, options);

export const useFacialLogin = (options?: GqlMutationOptions<AuthUser, InputVariables<FacialAuthInput>>) =>
  useGqlMutation<AuthUser, InputVariables<FacialAuthInput>>(FACIAL_LOGIN, options);

export const useSelfUser = (variables?: Record<string, unknown>, options?: GqlQueryOptions<SelfUser | null>) =>
  useGqlQuery<SelfUser | null>(SELF_USER, variables, options);

export const useSelfUpdateUser = (options?: GqlMutationOptions<SelfUpdatedUser, InputVariables<SelfUpdateUserInput>>) =>
  useGqlMutation<SelfUpdatedUser, InputVariables<SelfUpdateUserInput>>(SELF_UPDATE_USER, options);

export const useSelfUpdateUserProfile = (options?: GqlMutationOptions<SelfUpdatedUser, InputVariables<SelfUpdateUserProfileInput>>) =>
  useGqlMutation<SelfUpdatedUser, InputVariables<SelfUpdateUserProfileInput>>(SELF_UPDATE_USER_PROFILE, options);

export const useSelfUpdateUserPhoto = (options?: GqlMutationOptions<SelfUpdatedUser, InputVariables<SelfUpdateUserPhotoInput>>) =>
  useGqlMutation<SelfUpdatedUser, InputVariables<SelfUpdateUserPhotoInput>>(SELF_UPDATE_USER_PHOTO, options);

/** Sent to the server address typed in the device settings dialog when one is given. */
export const useUserProfiles = (options?: GqlQueryOptions<UserProfile[] | null>, serverAddress?: string) =>
  useGqlQuery<UserProfile[] | null>(USER_PROFILES, {}, options, serverAddress);
