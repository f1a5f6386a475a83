import { Flex, Heading, Text } from "@chakra-ui/react";
import { useEffect } from "react";
import { useDoctors, useUsers } from "../../../../api/choiceLists/hooks";
import type { ChoiceListElement } from "../../../../api/commonRecords";
import { t } from "../../../../app/i18n/t";
import { useFormContext } from "../../../../ui/form/formContext";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { TEAM_FIELDS, type TeamOption } from "./teamFields";
import { TeamSelectField } from "./TeamSelectField";

const toOptions = (people: ChoiceListElement[] | null | undefined): TeamOption[] => (people ?? []).map(({ id, name }) => ({ label: name ?? "", value: id }));

/** The people taking part: one surgeon, required, and the other roles. */
export function TeamStep() {
  const { form } = useFormContext();
  const { navigate } = useAppNavigation();
  const { setHandlePrevAction, setIsPrevButtonDisabled, setIsNextButtonDisabled } = useStepperContext();
  const doctors = useDoctors();
  const users = useUsers();
  const surgeon = (form.watch("surgeonId") ?? []) as number[];

  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setHandlePrevAction(() => navigate("/surgery"));
  }, [navigate, setHandlePrevAction, setIsPrevButtonDisabled]);
  useEffect(() => {
    setIsNextButtonDisabled(surgeon.length === 0);
  }, [surgeon.length, setIsNextButtonDisabled]);

  // Lists that could not be read offer no empty choice: their error and retry stand in the step.
  const failed = [doctors, users].find((list) => list.isError);
  if (doctors.isPending || users.isPending || failed) return <LoadingSpinner full request={failed} />;
  const options = { doctors: toOptions(doctors.data), users: toOptions(users.data) };
  return (
    <Flex direction="column" gap="6" w="full" py="6" data-testid="team-step">
      <Flex direction="column" gap="2" align="center">
        <Heading fontSize="3xl">{t("surgery:teamChecklistStep")}</Heading>
        <Text color="gray.500">{t("surgery:teamChecklistInstruction")}</Text>
      </Flex>
      {TEAM_FIELDS.map((field) => (
        <TeamSelectField
          key={field.name}
          name={field.name}
          labelText={field.caption}
          placeholder={field.placeholder}
          options={options[field.source]}
          required={field.required}
          single={field.single}
        />
      ))}
    </Flex>
  );
}
