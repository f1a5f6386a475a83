import { MaskedField, type MaskedFieldProps } from "../../../ui/fields/MaskedField";

export const PHONE_MASK = "(__) _ ____-____";

export type PhoneFieldProps = Partial<MaskedFieldProps> & Pick<MaskedFieldProps, "name">;

/** The telephone number, stored as the masked text. */
export function PhoneField(props: PhoneFieldProps) {
  return <MaskedField {...props} mask={PHONE_MASK} />;
}
