import { ProfileCodeEnum } from "../../api/enums";
import { useSessionContext } from "../../app/session/sessionContext";

/** Editing and deleting stock records (kits, items) is for the profile ADMIN alone. */
export function useHasAdministrativeAccess(): boolean {
  const { currentProfile } = useSessionContext();
  return currentProfile?.code === ProfileCodeEnum.Admin;
}
