import { Flex, Text } from "@chakra-ui/react";
import { Printer } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { t } from "../../../app/i18n/t";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { ExternalMaterialReceipt } from "../../../ui/devices/printing/ExternalMaterialReceipt";
import { ExternalMaterialWizardStep, type ExternalMaterialShared } from "./externalMaterialSteps";
import { ExternalMaterialTag } from "../../../ui/devices/printing/ExternalMaterialTag";
import { usePrintWhenShown } from "../../../ui/devices/printing/usePrintWhenShown";

function MissingData() {
  return (
    <Text fontSize="3xl" textAlign="center" w="full" py="20" data-testid="external-material-missing-data">
      {t("external-material:print:missingData")}
    </Text>
  );
}

function Printing({ title, message, children }: { title: string; message: string; children: ReactNode }) {
  return (
    <Flex direction="column" align="center" gap="10" w="full" data-testid="external-material-printing">
      <TitleBlock title={title} icon={Printer}>
        {message}
      </TitleBlock>
      <LoadingSpinner h="20rem" />
      {children}
    </Flex>
  );
}

/** Prints the material's tag 500 ms after it shows, then goes to the done screen. */
export function ExternalMaterialTagStep() {
  const { sharedData, setStep, setIsPrevButtonDisabled, setIsNextButtonDisabled, setStepperColor } = useStepperContext<ExternalMaterialShared>();
  const material = sharedData?.externalMaterial;
  const [ready, setReady] = useState(false);
  const contentRef = usePrintWhenShown({ enabled: !!material, ready, onAfterPrint: () => setStep(ExternalMaterialWizardStep.PRINT_COMPLETE) });

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
    setStepperColor("green");
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled, setStepperColor]);

  if (!material) return <MissingData />;
  return (
    <Printing title={t("qrcode:printing")} message={t("qrcode:printingMessage", { entity: t("entity:externalMaterial") })}>
      <ExternalMaterialTag
        ref={contentRef}
        name={material.name ?? undefined}
        barcode={material.barcode ?? ""}
        materialTypeLabel={material.materialTypeLabel}
        materialTypeDetail={material.materialTypeDetail}
        onReady={() => setReady(true)}
      />
    </Printing>
  );
}

/** Prints the material's receipt 500 ms after it shows, then goes on to the done screen. */
export function ExternalMaterialReceiptStep() {
  const { sharedData, goToNextStep, setIsPrevButtonDisabled } = useStepperContext<ExternalMaterialShared>();
  const material = sharedData?.externalMaterial;
  const contentRef = usePrintWhenShown({ enabled: !!material, ready: true, onAfterPrint: goToNextStep });

  useEffect(() => setIsPrevButtonDisabled(true), [setIsPrevButtonDisabled]);

  if (!material) return <MissingData />;
  return (
    <Printing title={t("external-material:print:receiptTitle")} message={t("external-material:print:receiptMessage")}>
      <ExternalMaterialReceipt
        ref={contentRef}
        name={material.name ?? undefined}
        materialTypeLabel={material.materialTypeLabel}
        materialTypeDetail={material.materialTypeDetail}
        sterilizationTypeLabel={material.sterilizationTypeLabel}
        description={material.description}
        photos={material.photos}
        createdAt={material.createdAt}
      />
    </Printing>
  );
}
