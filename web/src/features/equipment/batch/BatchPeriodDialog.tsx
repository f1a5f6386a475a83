import { Flex, Text } from "@chakra-ui/react";
import { useMemo, useRef, useState } from "react";
import { useUpdateBatchPeriod } from "../../../api/equipment/hooks";
import type { EquipmentBatch } from "../../../api/fragments/equipment";
import { useSessionContext } from "../../../app/session/sessionContext";
import { t } from "../../../app/i18n/t";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { DateTimeField } from "../../../ui/fields/DateTimeField";
import { FormProvider } from "../../../ui/form/FormProvider";
import { useFinishingRule } from "../../../ui/form/finishingRule";
import { useFormContext, type FormSubmitAction } from "../../../ui/form/formContext";
import { ResultDialog } from "../../../ui/form/ResultDialog";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { TextField } from "../../../ui/form/TextField";
import { useAppNavigation } from "../../../ui/navigation/useAppNavigation";
import { BATCH_PERIOD_SCHEMA, type BatchPeriodValues } from "../data/batchSchemas";
import { BatchPeriodConverter } from "../data/BatchPeriodConverter";
import { BatchSheet, useBatchSheet } from "./BatchSheet";
import { adjustedPeriod, minIntervalMinutes, proposedPeriod } from "./periodRules";

interface PeriodFormProps {
  batch: EquipmentBatch;
  minutes: number;
  initialMinEnd: Date;
  save: ReturnType<typeof useUpdateBatchPeriod>;
  onClose: () => void;
}

function PeriodForm({ batch, minutes, initialMinEnd, save, onClose }: PeriodFormProps) {
  const { form, submitForm } = useFormContext<BatchPeriodValues>();
  const { authUser } = useSessionContext();
  const { navigate } = useAppNavigation();
  const [minEnd, setMinEnd] = useState(initialMinEnd);
  const sheet = useBatchSheet(batch);

  const adjust = () => {
    const { end, minEnd: earliest } = adjustedPeriod(form.getValues() as Record<string, string>, minutes);
    if (end) {
      form.setValue("endDate", end.endDate, DEFAULT_SET_VALUE_OPTIONS);
      form.setValue("endHour", end.endHour, DEFAULT_SET_VALUE_OPTIONS);
    }
    if (earliest) setMinEnd(earliest);
  };
  const toHistory = () => navigate("/equipment/history");
  const { isValid } = form.formState;
  const refused = !isValid || save.isPending;
  useFinishingRule({ refused });

  return (
    <>
      <FullScreenDialog
        open
        animation={false}
        confirmButtonLabel={t("action:finish", { label: "" }).trim()}
        disabledConfirmButton={refused}
        onConfirm={() => void submitForm()}
        onClose={onClose}
        onCloseFromIcon={onClose}
        contentProps={{ "data-testid": "batch-period-dialog" }}
      >
        <Text fontSize={{ base: "4xl", xl: "3xl" }} textAlign="center">
          {t("common:selectDateAndHour")}
        </Text>
        <Flex direction="column" gap="4" w="full" maxW="900px" px="8">
          <Flex gap="6">
            <DateTimeField name="startDate" fieldNameTime="startHour" label={t("label:initDate")} onConfirm={adjust} />
            <DateTimeField name="endDate" fieldNameTime="endHour" label={t("label:endDate")} minDate={minEnd} onConfirm={adjust} />
          </Flex>
          <Flex gap="6">
            <TextField name="startHour" disabled label={t("label:initHour")} />
            <TextField name="endHour" disabled label={t("label:endHour")} />
          </Flex>
        </Flex>
        {sheet.rows.length > 0 ? <BatchSheet ref={sheet.ref} rows={sheet.rows} /> : null}
      </FullScreenDialog>
      <ResultDialog
        isSuccess={save.isSuccess}
        isError={save.isError}
        error={save.error}
        title="success:equipment:update:title"
        message="success:equipment:update:message"
        onConfirm={toHistory}
        onClose={toHistory}
        noCloseButton={!((batch.materials?.length ?? 0) > 0 && authUser)}
      />
    </>
  );
}

/** The cycle's start and end, kept at least the configured interval apart. */
export function BatchPeriodDialog({ defaultValues, onClose }: { defaultValues: EquipmentBatch; onClose: () => void }) {
  const { totemConfig } = useSessionContext();
  const minutes = minIntervalMinutes(totemConfig?.scheduleMinIntervalMinutes);
  const proposal = useMemo(() => proposedPeriod(new Date(), minutes), [minutes]);
  const save = useUpdateBatchPeriod();
  // Set from the first press until the answer, so a double press saves once.
  const saving = useRef(false);
  // The schema casts the dates it checks; the texts the form holds are what is sent.
  const send: FormSubmitAction<BatchPeriodValues> = (_checked, form) => {
    if (saving.current) return;
    saving.current = true;
    save.mutate({ input: BatchPeriodConverter.toApiFormat(form.getValues(), defaultValues) }, { onSettled: () => void (saving.current = false) });
  };
  return (
    <FormProvider<BatchPeriodValues>
      formSchema={BATCH_PERIOD_SCHEMA}
      defaultValues={{ ...(defaultValues as unknown as BatchPeriodValues), ...proposal.fields }}
      shouldFocusError={false}
      mode="onChange"
      onSubmit={send}
    >
      <PeriodForm batch={defaultValues} minutes={minutes} initialMinEnd={proposal.minEnd} save={save} onClose={onClose} />
    </FormProvider>
  );
}
