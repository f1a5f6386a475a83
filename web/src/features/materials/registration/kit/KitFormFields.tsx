import { GridItem } from "@chakra-ui/react";
import { ARSENAL_TYPES, DOCTORS, MEDICAL_SPECIALTIES, STERILIZATION_TYPES, SUPPLIERS } from "../../../../api/choiceLists/documents";
import { t } from "../../../../app/i18n/t";
import { selectTypePlaceholder } from "../../../../app/i18n/translate";
import { QueryAutocompleteField } from "../../../../ui/fields/QueryAutocompleteField";
import { QuerySelectField } from "../../../../ui/fields/QuerySelectField";
import { DigitsField, TextAreaField, TextField } from "../../../../ui/form/TextField";
import { DESCRIPTION_MAX_LENGTH } from "../item/ItemFormFields";

const MASCULINE = "label:article:masc";

/** The fields of a kit, in screen order. */
export function KitFormFields() {
  return (
    <>
      <GridItem colSpan={{ base: 1, xl: 2 }}>
        <TextField name="name" label="kitName" placeholder={t("placeholder:insertName", { entity: t("entity:kit") })} />
      </GridItem>
      <QueryAutocompleteField
        name="supplier"
        label="supplier"
        required
        query={SUPPLIERS}
        placeholder={t("placeholder:insertName", { entity: t("label:supplier") })}
        shouldFocusError={false}
      />
      <QuerySelectField
        name="sterilizationType"
        label="sterilizationType"
        query={STERILIZATION_TYPES}
        placeholder={selectTypePlaceholder(MASCULINE, "label:sterilizationType")}
      />
      <QuerySelectField name="arsenalType" label="arsenalType" query={ARSENAL_TYPES} placeholder={selectTypePlaceholder(MASCULINE, "label:arsenalType")} />
      <QueryAutocompleteField
        name="doctor"
        label="doctor"
        required
        query={DOCTORS}
        placeholder={t("placeholder:insertName", { entity: t("label:doctor") })}
        shouldFocusError={false}
      />
      <QuerySelectField
        name="medicalSpecialties"
        label="medicalSpecialties"
        multiple
        query={MEDICAL_SPECIALTIES}
        placeholder={selectTypePlaceholder("label:article:femPlural", "label:medicalSpecialties")}
      />
      <DigitsField name="score" label="score" required={false} placeholder={t("label:score")} />
      <TextAreaField
        name="description"
        label="description"
        required={false}
        maxLength={DESCRIPTION_MAX_LENGTH}
        placeholder={t("placeholder:insertDescription", { entity: t("entity:kit") })}
      />
    </>
  );
}
