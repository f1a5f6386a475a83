import { EXTERNAL_MATERIAL_TYPES, STERILIZATION_TYPES } from "../../../api/choiceLists/documents";
import { t } from "../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../app/i18n/translate";
import { QuerySelectField } from "../../../ui/fields/QuerySelectField";
import { TextAreaField, TextField } from "../../../ui/form/TextField";
import { Box } from "@chakra-ui/react";

/** The fields of an external material, in screen order. */
export function ExternalMaterialFormFields() {
  return (
    <>
      <QuerySelectField
        name="externalMaterialType"
        label="externalMaterialType"
        query={EXTERNAL_MATERIAL_TYPES}
        placeholder={t("external-material:typeDetail")}
      />
      <TextField name="materialTypeDetail" label="externalMaterialTypeDetail" required placeholder={t("external-material:typeDetailPlaceholder")} />
      <TextField name="name" label="externalMaterialName" required placeholder={t("placeholder:insertName", { entity: t("external-material:name") })} />
      <QuerySelectField
        name="sterilizationType"
        label="sterilizationType"
        query={STERILIZATION_TYPES}
        placeholder={selectTypePlaceholder("label:article:masc", "label:sterilizationType")}
      />
      <Box gridColumn={{ xl: "span 2" }}>
        <TextAreaField name="description" label="observation" required={false} rows={6} placeholder={t("placeholder:observationHint")} />
      </Box>
    </>
  );
}
