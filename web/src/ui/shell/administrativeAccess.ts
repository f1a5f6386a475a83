import { ProfileCodeEnum } from "../../api/enums";
import { useSessionContext } from "../../app/session/sessionContext";

/** Editing and deleting records is for the profile ADMIN alone. */
export function useHasAdministrativeAccess(): boolean {
  const { currentProfile } = useSessionContext();
  return currentProfile?.code === ProfileCodeEnum.Admin;
}
