import { ARSENAL_TYPES, DOCTORS, ITEM_NAMES, ITEM_TYPES, STERILIZATION_TYPES, SUPPLIERS } from "../../../../api/choiceLists/documents";
import { t } from "../../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../../app/i18n/translate";
import { QueryAutocompleteField } from "../../../../ui/fields/QueryAutocompleteField";
import { QuerySelectField } from "../../../../ui/fields/QuerySelectField";
import { DigitsField, TextAreaField } from "../../../../ui/form/TextField";

export const DESCRIPTION_MAX_LENGTH = 400;
const MASCULINE = "label:article:masc";

/** The fields of an item, in screen order. */
export function ItemFormFields() {
  return (
    <>
      <QueryAutocompleteField name="name" label="itemName" required query={ITEM_NAMES} placeholder={t("label:itemName")} shouldFocusError={false} />
      <QuerySelectField name="itemType" label="itemType" query={ITEM_TYPES} placeholder={selectTypePlaceholder(MASCULINE, "label:itemType")} />
      <QuerySelectField name="arsenalType" label="arsenalType" query={ARSENAL_TYPES} placeholder={selectTypePlaceholder(MASCULINE, "label:arsenalType")} />
      <QueryAutocompleteField
        name="supplier"
        label="supplier"
        required
        query={SUPPLIERS}
        placeholder={t("placeholder:name", { entity: t("label:supplier").toLowerCase() })}
        shouldFocusError={false}
      />
      <QuerySelectField
        name="sterilizationType"
        label="sterilizationType"
        query={STERILIZATION_TYPES}
        placeholder={selectTypePlaceholder(MASCULINE, "label:sterilizationType")}
      />
      <QueryAutocompleteField
        name="doctor"
        label="doctor"
        required
        query={DOCTORS}
        placeholder={t("placeholder:insertName", { entity: t("label:doctor") })}
        shouldFocusError={false}
      />
      <DigitsField name="score" label="score" required={false} placeholder={t("label:score")} />
      <TextAreaField
        name="description"
        label="description"
        required={false}
        maxLength={DESCRIPTION_MAX_LENGTH}
        placeholder={t("placeholder:insertDescription", { entity: t("entity:item") })}
      />
    </>
  );
}
