import { Flex } from "@chakra-ui/react";
import { useEffect, useRef } from "react";
import { TEST_RESULTS, TEST_TYPES } from "../../../api/choiceLists/documents";
import { t } from "../../../app/i18n/t";
import { ErrorAnimation, SuccessAnimation } from "../../../ui/animations/animatedIcons";
import { QuerySelectField } from "../../../ui/fields/QuerySelectField";
import { useFormContext } from "../../../ui/form/formContext";
import { optionToNumber } from "../../../ui/form/options";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { TextAreaField } from "../../../ui/form/TextField";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import type { BatchResultValues } from "../data/batchSchemas";
import { FormStepFrame } from "../FormStepFrame";

export const REASON_MAX_LENGTH = 400;

/** Test type, its result and the observation (the reason, for a failure). */
export function BatchOutcomeDetailsStep({ isSuccess }: { isSuccess: boolean }) {
  const { form } = useFormContext<BatchResultValues>();
  const { setStepperColor } = useStepperContext();
  const typeId = optionToNumber(form.watch("testType"));
  const previousType = useRef(typeId);

  useEffect(() => setStepperColor(isSuccess ? "green" : "red"), [isSuccess, setStepperColor]);
  // A result belongs to its type: another type clears it.
  useEffect(() => {
    if (previousType.current !== typeId && previousType.current !== 0) form.setValue("testResult", null, DEFAULT_SET_VALUE_OPTIONS);
    previousType.current = typeId;
  }, [typeId, form]);

  const AnimatedIcon = isSuccess ? SuccessAnimation : ErrorAnimation;
  return (
    <Flex direction="column" gap="4" w="full" h="full" data-testid="batch-outcome-details">
      <TitleBlock
        colorPalette={isSuccess ? "green" : "red"}
        variant="solid"
        animatedIcon={<AnimatedIcon />}
        title={t(isSuccess ? "equipment:success:title" : "equipment:failure:title")}
        mt="4"
      >
        {t(isSuccess ? "equipment:success:message" : "equipment:failure:message")}
      </TitleBlock>
      <FormStepFrame>
        <QuerySelectField
          query={TEST_TYPES}
          name="testType"
          label={t("label:testType")}
          placeholder={t("placeholder:selectType", { article: t("label:article:masc"), entity: t("label:test").toLowerCase() })}
        />
        <QuerySelectField
          key={typeId}
          query={TEST_RESULTS}
          params={typeId ? { where: { testTypeId: typeId } } : undefined}
          name="testResult"
          disabled={!typeId}
          label={t("label:testResult")}
          placeholder={t("placeholder:selectType", { entity: t("label:result").toLowerCase() })}
        />
        <TextAreaField name="reason" full maxLength={REASON_MAX_LENGTH} label={t("common:observations")} placeholder={t("placeholder:insertObservations")} />
      </FormStepFrame>
    </Flex>
  );
}
