import { gql } from "graphql-tag";

export const TOTEM_LOGIN = gql`
  mutation TotemLogin($input: UserAuthInput!) {
    totemLogin(authInput: $input) {
      accessToken
      user {
        id
        name
        email
        phone
        photo
        isFirstAccess
        currentProfile {
          code
          name
          alwaysConnected
          modules {
            name
            path
          }
        }
      }
    }
  }
`;

export const FACIAL_LOGIN = gql`
  mutation FacialLogin($input: FacialAuthInput!) {
    facialLogin(authInput: $input) {
      accessToken
      user {
        id
        name
        email
        phone
        photo
        isFirstAccess
        currentProfile {
          code
          name
          alwaysConnected
          modules {
            name
            path
          }
        }
      }
    }
  }
`;

export const SELF_USER = gql`
  query SelfUser {
    selfUser {
      id
      name
      email
      phone
      username
      photo
      isFirstAccess
    }
  }
`;

export const SELF_UPDATE_USER = gql`
  mutation SelfUpdateUser($input: SelfUpdateUserInput!) {
    selfUpdateUser(updateUserInput: $input) {
      name
      email
      phone
      photo
    }
  }
`;

export const SELF_UPDATE_USER_PROFILE = gql`
  mutation SelfUpdateUserProfile($input: SelfUpdateUserProfileInput!) {
    selfUpdateUserProfile(updateUserInput: $input) {
      name
      email
      phone
    }
  }
`;

export const SELF_UPDATE_USER_PHOTO = gql`
  mutation SelfUpdateUserPhoto($input: SelfUpdateUserPhotoInput!) {
    selfUpdateUserPhoto(updateUserInput: $input) {
      photo
      photoDescriptor
    }
  }
`;

export const USER_PROFILES = gql`
  query UserProfiles {
    userProfiles {
      id
      name
      code
    }
  }
`;
