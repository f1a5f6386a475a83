import { object, string } from "yup";
import { t } from "../../../app/i18n/t";

export const PROFILE_NAME_MAX_LENGTH = 70;
export const PROFILE_NAME_TYPED_LENGTH = 25;

export interface ProfileValues {
  name: string;
  email: string;
  phone: string;
  username?: string;
}

/** Built when the screen opens, so its messages follow the language of the page. */
export const profileSchema = () =>
  object({
    name: string()
      .required(t("validation:required"))
      .max(PROFILE_NAME_MAX_LENGTH, t("validation:maxLength", { length: PROFILE_NAME_MAX_LENGTH })),
    email: string().email(t("validation:email")).required(t("validation:required")),
    phone: string().required(t("validation:required")),
    username: string(),
  });

interface Named {
  name?: string | null;
  email?: string | null;
  phone?: string | null;
  username?: string | null;
}

/** Start values: the server's record where it has a member, else the session user's. */
export function profileStartValues(selfUser: Named | null | undefined, sessionUser: Named | undefined): ProfileValues {
  const pick = (key: keyof Named) => selfUser?.[key] ?? sessionUser?.[key] ?? "";
  return { name: pick("name"), email: pick("email"), phone: pick("phone"), username: selfUser?.username ?? "" };
}
