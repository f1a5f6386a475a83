import { Text } from "@chakra-ui/react";
import { useEffect } from "react";
import { useParams, useSearchParams } from "react-router";
import { TEST_ROUTINES } from "../../../api/choiceLists/documents";
import { EQUIPMENTS_LIGHT } from "../../../api/equipment/documents";
import { useBatch } from "../../../api/equipment/hooks";
import { t } from "../../../app/i18n/t";
import { QuerySelectField } from "../../../ui/fields/QuerySelectField";
import { useFormContext } from "../../../ui/form/formContext";
import { blockNonNumericKeys } from "../../../ui/form/inputHelpers";
import { optionToNumber } from "../../../ui/form/options";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { TextField } from "../../../ui/form/TextField";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import type { BatchLinkValues } from "../data/batchSchemas";
import { BatchLinkStep } from "./batchLinkSteps";

/** The equipment, its batch number and, for a routine test, the routine. */
export function BatchEquipmentStep({ isTestRoutine = false }: { isTestRoutine?: boolean }) {
  const { batchId, testRoutineId } = useParams();
  const [searchParams] = useSearchParams();
  const { form } = useFormContext<BatchLinkValues>();
  const { setHandleNextAction, setStep } = useStepperContext();
  const equipmentId = optionToNumber(form.watch("equipment"));
  const lastBatch = useBatch({ id: equipmentId }, { enabled: equipmentId > 0 });

  useEffect(() => {
    // A redo skips the first reading: it continues from the redone batch's materials.
    if (testRoutineId) setHandleNextAction(() => setStep(1));
    else if (batchId) setHandleNextAction(() => setStep(BatchLinkStep.READ_MORE_QRCODE_STEP));
  }, [batchId, testRoutineId, setHandleNextAction, setStep]);

  useEffect(() => {
    const preset = searchParams.get("equipmentId");
    if (!preset || form.getValues("equipment")) return;
    form.setValue("equipment", { value: Number(preset), label: preset }, DEFAULT_SET_VALUE_OPTIONS);
    void form.trigger();
  }, []); // eslint-disable-line react-hooks/exhaustive-deps

  const typeName = lastBatch.data?.sterilizationType?.name;
  useEffect(() => {
    if (typeName) form.setValue("sterilizationType", typeName, DEFAULT_SET_VALUE_OPTIONS);
  }, [typeName, form]);
  const number = lastBatch.data?.batch;

  return (
    <>
      <QuerySelectField
        query={EQUIPMENTS_LIGHT}
        name="equipment"
        label={t("label:equipments")}
        placeholder={t("placeholder:selectType", { article: t("label:article:masc"), entity: t("label:equipment").toLowerCase() })}
      />
      <TextField
        name="sterilizationType"
        disabled
        required={false}
        label={t("label:sterilizationType")}
        placeholder={t("placeholder:selectType", { entity: t("label:sterilizationType").toLowerCase() })}
      />
      <TextField name="batch" type="number" label={t("label:batch")} onKeyDown={blockNonNumericKeys} />
      {number !== undefined && number !== null ? (
        <Text mt="-3" mb="3" color="gray.500" data-testid="equipment-last-batch">{`${t("equipment:lastBatch")}: ${number}`}</Text>
      ) : null}
      {isTestRoutine ? (
        <QuerySelectField
          query={TEST_ROUTINES}
          name="testRoutine"
          required={false}
          label={t("equipment:batch:testRoutine")}
          placeholder={t("placeholder:selectType", { entity: t("label:test").toLowerCase() })}
        />
      ) : null}
    </>
  );
}
