import { Button, Flex, Grid, Heading } from "@chakra-ui/react";
import { Pencil } from "lucide-react";
import { useEffect, useState } from "react";
import { t } from "../../../app/i18n/t";
import { ActionButton } from "../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { ChecklistSwitch } from "./ChecklistSwitch";
import { MEDICAL_RECORD_CHECKLIST, MEDICAL_RECORD_EDITED_FIELDS } from "./checklist";
import { ObservationsBox } from "./ObservationsBox";
import { SurgeryMaterialsPanel } from "./SurgeryMaterialsPanel";
import { VitalSignsFields } from "./VitalSignsFields";

export interface MedicalRecordPanelProps {
  isPrinting?: boolean;
  onObservationsClick?: () => void;
  showMaterials?: boolean;
  isEditable?: boolean;
  isReadOnly?: boolean;
}

/** The medical record inside its form: read-only, editable, or locked until its pencil unlocks it. */
export function MedicalRecordPanel({ isPrinting, onObservationsClick, showMaterials, isEditable, isReadOnly }: MedicalRecordPanelProps) {
  const { form } = useFormContext();
  const [locked, setLocked] = useState(true);
  const readOnly = !!isReadOnly || (!!isEditable && locked);
  const hasDiabetes = form.watch("hasDiabetes");
  const usesInsulin = form.watch("usesInsulin");

  // Turning diabetes off also clears the insulin answer and the HGT value.
  useEffect(() => {
    if (hasDiabetes && usesInsulin) return;
    if (form.getValues("usesInsulin")) form.setValue("usesInsulin", false, DEFAULT_SET_VALUE_OPTIONS);
    const hgtDefault = form.formState.defaultValues?.hgt;
    if (form.getValues("hgt") !== hgtDefault) form.setValue("hgt", hgtDefault, DEFAULT_SET_VALUE_OPTIONS);
  }, [hasDiabetes, usesInsulin, form]);

  const setLock = (next: boolean) => {
    setLocked(next);
    form.setValue("isEditionEnable", !next);
  };
  const cancel = () => {
    const defaults = form.formState.defaultValues ?? {};
    for (const name of MEDICAL_RECORD_EDITED_FIELDS) form.setValue(name, (defaults as Record<string, unknown>)[name], DEFAULT_SET_VALUE_OPTIONS);
    setLock(true);
  };
  const confirm = async () => {
    if (!(await form.trigger(MEDICAL_RECORD_EDITED_FIELDS))) return;
    form.reset(form.getValues());
    setLock(true);
  };

  return (
    <Flex direction="column" gap={isPrinting ? "1" : "4"} w="full" data-testid="medical-record-panel" data-read-only={readOnly}>
      <Flex justify="space-between" align="center">
        <Heading fontSize={isPrinting ? "lg" : "2xl"}>{t("triage:medicalRecord")}</Heading>
        {isEditable ? (
          locked ? (
            <Button variant="ghost" aria-label={t("patient-surgery:unlockMedicalRecordButton")} onClick={() => setLock(false)}>
              <Pencil />
            </Button>
          ) : (
            <Flex gap="3">
              <OutlineButton flex="none" onClick={cancel}>
                {t("action:cancel")}
              </OutlineButton>
              <ActionButton flex="none" onClick={() => void confirm()}>
                {t("action:confirm")}
              </ActionButton>
            </Flex>
          )
        ) : null}
      </Flex>
      <Grid templateColumns={{ base: "1fr", xl: "repeat(2, 1fr)" }} columnGap="6">
        {MEDICAL_RECORD_CHECKLIST.map((row) => (
          <ChecklistSwitch key={row.id} data={row} disabled={readOnly} />
        ))}
      </Grid>
      <VitalSignsFields readOnly={readOnly} />
      <Flex gap="4" direction={{ base: "column", xl: "row" }}>
        <ObservationsBox onClick={onObservationsClick} />
        {showMaterials ? <SurgeryMaterialsPanel /> : null}
      </Flex>
    </Flex>
  );
}
