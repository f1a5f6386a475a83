import { Flex, Switch, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { answerPath, type ChecklistRow } from "./checklist";

function YesNoSwitch({
  label,
  checked,
  disabled,
  small,
  onChange,
  testId,
}: {
  label: string;
  checked: boolean;
  disabled?: boolean;
  small?: boolean;
  onChange: (on: boolean) => void;
  testId: string;
}) {
  return (
    <Switch.Root
      checked={checked}
      disabled={disabled}
      onCheckedChange={(details) => onChange(details.checked)}
      size={small ? "md" : "lg"}
      gap="3"
      data-testid={testId}
    >
      <Switch.HiddenInput />
      <Switch.Control bg="primary" _checked={{ bg: "green.600" }}>
        <Switch.Thumb />
      </Switch.Control>
      <Switch.Label fontSize={small ? "lg" : "xl"} fontWeight="normal">
        {label}
      </Switch.Label>
    </Switch.Root>
  );
}

/** One question of the checklist; its detail shows while the answer is yes. */
export function ChecklistSwitch({ data, disabled }: { data: ChecklistRow; disabled?: boolean }) {
  const { form } = useFormContext();
  const answer = !!form.watch(answerPath(data));
  const detailValue = data.detail ? !!form.watch(data.detail.field) : false;
  const texts = `triage:medicalRecordFields.${data.key}`;
  return (
    <Flex direction="column" gap="2" py="2" data-testid={`checklist-${data.field}`}>
      <YesNoSwitch
        label={t(`${texts}.label`)}
        checked={answer}
        disabled={disabled}
        onChange={(on) => form.setValue(answerPath(data), on, DEFAULT_SET_VALUE_OPTIONS)}
        testId="checklist-answer"
      />
      {data.hasDescription ? (
        <Text color="gray.500" fontSize="md" ml="16">
          {t(`${texts}.description`)}
        </Text>
      ) : null}
      {data.detail && answer ? (
        <Flex ml="16">
          <YesNoSwitch
            small
            label={t(`triage:medicalRecordFields.${data.detail.key}`)}
            checked={detailValue}
            disabled={disabled}
            onChange={(on) => form.setValue(data.detail!.field, on, DEFAULT_SET_VALUE_OPTIONS)}
            testId="checklist-detail"
          />
        </Flex>
      ) : null}
    </Flex>
  );
}
