import { Flex, Switch, Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";
import { SwitchTrack } from "../../../ui/fields/SwitchTrack";
import { useFormContext } from "../../../ui/form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../../../ui/form/setValueOptions";
import { answerPath, type ChecklistRow } from "./checklist";

/** A yes/no answer: the whole row, caption and helper line included, is the switch's target. */
function YesNoSwitch({
  label,
  helper,
  checked,
  disabled,
  small,
  onChange,
  testId,
}: {
  label: string;
  helper?: string;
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
      gap="3"
      alignItems="flex-start"
      data-testid={testId}
    >
      <Switch.HiddenInput />
      <SwitchTrack />
      <Switch.Label fontSize={small ? "lg" : "xl"} fontWeight="normal" minH="30px" display="flex" flexDirection="column" justifyContent="center">
        <span>{label}</span>
        {helper ? (
          <Text as="span" color="gray.500" fontSize="md">
            {helper}
          </Text>
        ) : null}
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
        helper={data.hasDescription ? t(`${texts}.description`) : undefined}
        checked={answer}
        disabled={disabled}
        onChange={(on) => form.setValue(answerPath(data), on, DEFAULT_SET_VALUE_OPTIONS)}
        testId="checklist-answer"
      />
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
