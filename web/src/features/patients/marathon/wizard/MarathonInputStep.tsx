import { Flex } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { LOCATIONS } from "../../../../api/choiceLists/documents";
import { t } from "../../../../app/i18n/t";
import { DateTimeField } from "../../../../ui/fields/DateTimeField";
import { QuerySelectField } from "../../../../ui/fields/QuerySelectField";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { MARATHON_FINISH_SCHEMA, MARATHON_START_SCHEMA } from "../form/marathonSchemas";
import { MarathonAction } from "../marathonRules";
import { MarathonInfo } from "./MarathonInfo";
import { useFormValidity } from "./useFormValidity";

function MarathonFields({ action }: { action: MarathonAction }) {
  return (
    <Flex direction="column" gap="8" w="full" px={{ base: 6, lg: 12 }} pt="10" data-testid="marathon-fields">
      {action === MarathonAction.FINISH ? (
        <DateTimeField
          name="dispatchDate"
          noTimeInput
          label={t(`marathon:${action}:processDate:label`)}
          placeholder={t(`marathon:${action}:processDate:placeholder`)}
        />
      ) : null}
      <QuerySelectField
        query={LOCATIONS}
        name="location"
        label={t(`marathon:${action}:location:label`)}
        placeholder={t(`marathon:${action}:location:placeholder`)}
        shouldFocusError={false}
      />
    </Flex>
  );
}

/**
 * The first step: the start shows the marathon on its way when it has a unit, else asks for
 * the unit; the finish asks for date and target unit, then shows the marathon.
 */
export function MarathonInputStep({ action, showMarathonInfo }: { action: MarathonAction; showMarathonInfo: boolean }) {
  const isFinish = action === MarathonAction.FINISH;
  const valid = useFormValidity(isFinish ? MARATHON_FINISH_SCHEMA : MARATHON_START_SCHEMA);
  const { goToNextStep, closePanelSteps, setIsNextButtonDisabled, setIsPrevButtonDisabled, setHandleNextAction, setHandlePrevAction } = useStepperContext();
  const [infoShown, setInfoShown] = useState(!isFinish && showMarathonInfo);

  useEffect(() => {
    setIsNextButtonDisabled(!valid);
  }, [valid, setIsNextButtonDisabled]);

  useEffect(() => {
    if (!isFinish) return;
    setIsPrevButtonDisabled(false);
    setHandlePrevAction(infoShown ? () => setInfoShown(false) : closePanelSteps);
    setHandleNextAction(infoShown ? goToNextStep : () => setInfoShown(true));
  }, [isFinish, infoShown, goToNextStep, closePanelSteps, setIsPrevButtonDisabled, setHandlePrevAction, setHandleNextAction]);

  return infoShown ? <MarathonInfo action={action} /> : <MarathonFields action={action} />;
}
