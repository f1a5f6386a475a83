import { ITEM_NAMES, ITEM_TYPES, PACKAGE_TYPES } from "../../../../api/choiceLists/documents";
import { t } from "../../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../../app/i18n/translate";
import { CheckboxField } from "../../../../ui/fields/CheckboxField";
import { QueryAutocompleteField } from "../../../../ui/fields/QueryAutocompleteField";
import { QuerySelectField } from "../../../../ui/fields/QuerySelectField";
import { useFormContext } from "../../../../ui/form/formContext";
import { TextField } from "../../../../ui/form/TextField";

/** The fields of one kit item at `fieldName`; the box check swaps the type select and validates at once. */
export function KitItemFormFields({ fieldName }: { fieldName: string }) {
  const { form } = useFormContext();
  const isPackage = form.watch(`${fieldName}.isPackage`) === true;
  const typePlaceholder = selectTypePlaceholder("label:article:masc", "common:type");
  return (
    <>
      <QueryAutocompleteField
        name={`${fieldName}.name`}
        label="itemName"
        required
        query={ITEM_NAMES}
        placeholder={t("label:itemName")}
        shouldFocusError={false}
      />
      <TextField name={`${fieldName}.shortName`} label="shortName" required={false} placeholder={t("label:shortNameItem")} />
      <CheckboxField name={`${fieldName}.isPackage`} label={t("placeholder:isPackage")} onCheckedChange={() => void form.trigger(fieldName)} />
      {isPackage ? (
        <QuerySelectField key="packageType" name={`${fieldName}.packageType`} label="packageType" query={PACKAGE_TYPES} placeholder={typePlaceholder} />
      ) : (
        <QuerySelectField key="itemType" name={`${fieldName}.itemType`} label="itemType" query={ITEM_TYPES} placeholder={typePlaceholder} />
      )}
    </>
  );
}
