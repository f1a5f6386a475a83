import { STERILIZATION_TYPES } from "../../api/choiceLists/documents";
import { t } from "../../app/i18n/t";
import { QuerySelectField } from "../../ui/fields/QuerySelectField";
import { useFormContext } from "../../ui/form/formContext";
import { blockNonNumericKeys } from "../../ui/form/inputHelpers";
import { TextField } from "../../ui/form/TextField";
import { isLastBatchLocked, type EquipmentFormValues } from "./data/equipmentSchema";

/** The fields of the register and edit forms. */
export function EquipmentFormFields() {
  const { form } = useFormContext<EquipmentFormValues>();
  const batches = form.watch("equipmentBatches");
  const entity = t("label:equipment");
  return (
    <>
      <TextField name="name" label={t("label:equipment")} placeholder={t("placeholder:insertName", { entity })} />
      <QuerySelectField
        query={STERILIZATION_TYPES}
        name="sterilizationType"
        label={t("label:sterilizationType")}
        placeholder={t("placeholder:selectType", { article: t("label:article:masc"), entity: t("common:type").toLowerCase() })}
      />
      <TextField
        name="license"
        type="number"
        min={1}
        label={t("label:license")}
        placeholder={t("placeholder:enterNameOfLicense")}
        onKeyDown={blockNonNumericKeys}
      />
      <TextField
        name="lastBatch"
        type="number"
        min={1}
        label={t("common:lastBatch", { label: "" }).trim()}
        placeholder={t("placeholder:enterNumberLastBatch")}
        onKeyDown={blockNonNumericKeys}
        disabled={isLastBatchLocked({ equipmentBatches: batches })}
      />
    </>
  );
}
