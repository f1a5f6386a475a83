import { Flex } from "@chakra-ui/react";
import type { BatchMaterialEntry } from "../../../api/equipment/types";
import { t } from "../../../app/i18n/t";
import { FooterLabel } from "../../../ui/dialogs/footerSlots";
import { FullScreenDialog } from "../../../ui/dialogs/FullScreenDialog";
import { Subtitle } from "../../../ui/titles/Subtitle";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { BatchLinkStep } from "./batchLinkSteps";
import { BatchMaterialReadStep } from "./BatchMaterialReadStep";
import { LinkedMaterialsGrid } from "./LinkedMaterialsGrid";

// Under the wizard's header the reading dialog's body leaves room for its own footer.
const READING_BODY = { maxH: { base: "calc(100vh - 182px - 16rem)", lg: "calc(100vh - 230px - 22rem)", xl: "calc(100vh - 123px - 10rem)" } };

function ReadCount({ count }: { count: number }) {
  return <span data-testid="materials-read-count">{t("plural:materialReadWithCount", { count })}</span>;
}

/** The first code: reading it moves the wizard on. */
export function BatchFirstReadStep() {
  const { sharedData, closePanelSteps } = useStepperContext<BatchMaterialEntry[]>();
  return (
    <FullScreenDialog
      open
      hideHeader
      noCloseIcon
      noConfirmButton
      animation={false}
      closeButtonLabel="leave"
      onClose={closePanelSteps}
      contentProps={{ ...READING_BODY, "data-testid": "batch-first-read" }}
    >
      <BatchMaterialReadStep />
      <FooterLabel>
        <ReadCount count={sharedData?.length ?? 0} />
      </FooterLabel>
    </FullScreenDialog>
  );
}

/** More codes, the list read so far with deletion, and on to the conference. */
export function BatchReadMoreStep() {
  const { sharedData, setSharedData, setStep } = useStepperContext<BatchMaterialEntry[]>();
  const list = sharedData ?? [];

  const remove = (index: number) => {
    const rest = list.filter((_, position) => position !== index);
    setSharedData(rest);
    if (rest.length === 0) setStep(BatchLinkStep.INPUT_STEP);
  };

  return (
    <FullScreenDialog
      open
      hideHeader
      noCloseIcon
      animation={false}
      closeButtonLabel="redo"
      confirmButtonLabel="next"
      noConfirmButton={list.length === 0}
      onClose={() => {
        setSharedData([]);
        setStep(BatchLinkStep.INPUT_STEP);
      }}
      onConfirm={() => setStep(BatchLinkStep.CONFERENCE_STEP)}
      contentProps={{ ...READING_BODY, "data-testid": "batch-read-more" }}
    >
      <Flex direction="column" gap="6" w="full" px="8">
        <BatchMaterialReadStep title={t("qrcode:continueReading")} subtitle={t("qrcode:materials:linkMore")} />
        <Subtitle>{t("qrcode:materials:linked")}</Subtitle>
        <LinkedMaterialsGrid materials={list.map((entry) => entry.material)} onDelete={remove} />
      </Flex>
      <FooterLabel>
        <ReadCount count={list.length} />
      </FooterLabel>
    </FullScreenDialog>
  );
}
