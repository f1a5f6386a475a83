import { useEffect } from "react";
import { t } from "../../../app/i18n/t";
import { SelectField } from "../../../ui/fields/SelectField";
import { useFormContext } from "../../../ui/form/formContext";
import { useFilterContext } from "../../../ui/lists/filterContext";
import { ITEM_KIND_OPTIONS } from "./stockListOptions";

const NAME = "itemType";

/** The item list's kind choice: applied at once, without waiting for the filter dialog's button. */
export function ItemKindField() {
  const { selectedFilters, applyFilters } = useFilterContext();
  const { form } = useFormContext();
  const chosen = selectedFilters[NAME]?.[0];
  const options = ITEM_KIND_OPTIONS.map((kind) => ({ value: kind.value, label: kind.label }));
  useEffect(() => {
    form.setValue(NAME, chosen ? { value: chosen.value, label: chosen.label } : null);
  }, [chosen, form]);
  return (
    <SelectField
      name={NAME}
      label="itemType"
      required={false}
      placeholder={t("label:itemType")}
      options={options}
      onChange={(option) => {
        const kind = ITEM_KIND_OPTIONS.find((entry) => !Array.isArray(option) && entry.value === option?.value);
        applyFilters({ [NAME]: kind ? [{ value: kind.value, label: kind.label, query: kind.query }] : [] });
      }}
    />
  );
}
