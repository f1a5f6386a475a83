import { Flex, Text } from "@chakra-ui/react";
import { useEffect } from "react";
import { useInspectMaterial } from "../../../../api/inspection/hooks";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { SuccessAnimation } from "../../../../ui/animations/animatedIcons";
import { materialEntityLabel } from "../../../../ui/helpers/materials";
import { LoadingSpinner } from "../../../../ui/LoadingSpinner";
import { useAppNavigation } from "../../../../ui/navigation/useAppNavigation";
import { SuccessTitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import type { InspectionRecord } from "../inspectionRecord";
import { RecordsFailureDialog } from "../RecordsFailureDialog";
import { useAwaitedRecords } from "../useAwaitedRecords";

/** Records the inspection (success or divergence) and, once the back-end took it, says so. */
export function QrInspectionConferenceStep() {
  const { sharedData, setPrevLabel, setHandlePrevAction, setNextLabel, setIsNextButtonDisabled } = useStepperContext<InspectionRecord>();
  const { goToHome } = useAppNavigation();
  const inspectMaterial = useInspectMaterial();
  const divergent = sharedData?.hasDivergence === true;
  const { state, retry } = useAwaitedRecords(() =>
    inspectMaterial.mutateAsync({ input: { success: !divergent, generateFlow: true, id: sharedData?.materialId as number } }),
  );
  const done = state.status === "done";

  useEffect(() => {
    setPrevLabel("leave");
    setHandlePrevAction(goToHome);
    setNextLabel(t("action:print", { label: t("common:qrCode") }));
    setIsNextButtonDisabled(!done);
  }, [done, goToHome, setPrevLabel, setHandlePrevAction, setNextLabel, setIsNextButtonDisabled]);

  return (
    <Flex direction="column" align="center" gap="8" py="6" data-testid="inspection-conference" data-recorded={done}>
      {done ? (
        <SuccessTitleBlock
          animatedIcon={<SuccessAnimation />}
          title={t("inspection:completed", { status: t(`label:${divergent ? "divergence" : "success"}`) })}
        >
          <Text as="span">
            <TransText
              i18nKey="inspection:successMessagePrintQrCode"
              values={{ name: sharedData?.name ?? "", entity: materialEntityLabel(sharedData, false) }}
            />
          </Text>
        </SuccessTitleBlock>
      ) : (
        <LoadingSpinner data-testid="inspection-recording" />
      )}
      <RecordsFailureDialog state={state} retry={retry} />
    </Flex>
  );
}
