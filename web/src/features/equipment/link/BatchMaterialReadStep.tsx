import { Flex } from "@chakra-ui/react";
import { useCallback, useEffect, useState, type ReactNode } from "react";
import type { ApiError } from "../../../api/client";
import { useMaterialDetailsByBarcode } from "../../../api/equipment/hooks";
import type { BatchMaterialEntry } from "../../../api/equipment/types";
import { t } from "../../../app/i18n/t";
import { QrReadAnimation } from "../../../ui/animations/animatedIcons";
import { LazyQrCameraReader } from "../../../ui/devices/codes/LazyQrCameraReader";
import { QrCodeDialogs } from "../../../ui/devices/codes/QrCodeDialogs";
import { useQrCodeErrors, type MaterialRecord } from "../../../ui/devices/codes/useQrCodeErrors";
import { useQrKeyboardReader } from "../../../ui/devices/codes/useQrKeyboardReader";
import { useScreen } from "../../../ui/shell/useScreen";
import { TitleBlock } from "../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../ui/wizard/stepperContext";
import { BatchLinkStep } from "./batchLinkSteps";

/** Refusals whose data name the batch that already holds the material. */
const HELD_BY_BATCH = new Set(["BATCH_IN_CLEANING", "BATCH_IN_FAILURE"]);

export interface BatchMaterialReadStepProps {
  title?: string;
  subtitle?: string;
  children?: ReactNode;
}

/** The already-linked dialog's texts for a material and the batch that holds it. */
function alreadyLinkedTexts(entry: BatchMaterialEntry) {
  return {
    title: t("equipment:material:alreadyLinked:title"),
    description: t("equipment:material:alreadyLinked:description", {
      batch: entry.batch ?? "",
      equipmentName: entry.equipmentName ?? "",
      // A material in no batch has no status to name.
      batchStatus: entry.batchStatus ? t(`equipment:batch:status:${entry.batchStatus}`).toLowerCase() : "",
    }),
  };
}

/** Reads one code at a time, looks its material up and adds it to the wizard's list. */
export function BatchMaterialReadStep({ title, subtitle = t("qrcode:instructions:toLinkMaterialWithEquipment"), children }: BatchMaterialReadStepProps) {
  const { isAndroid } = useScreen();
  const { value, goToNextStep, setSharedData, sharedData } = useStepperContext<BatchMaterialEntry[]>();
  const [linked, setLinked] = useState<BatchMaterialEntry>();
  const [readingOn, setReadingOn] = useState(true);
  const [cameraCode, setCameraCode] = useState<string>();
  const keyboard = useQrKeyboardReader(readingOn);
  const reset = useCallback(() => {
    setCameraCode(undefined);
    keyboard.resetQRCode();
  }, [keyboard.resetQRCode]); // eslint-disable-line react-hooks/exhaustive-deps
  const errors = useQrCodeErrors(reset);
  const lookup = useMaterialDetailsByBarcode();
  const code = keyboard.qrCode ?? cameraCode;
  useEffect(() => setReadingOn(!errors.hasError && !linked), [errors.hasError, linked]);

  useEffect(() => {
    if (!code) return;
    lookup.mutate(
      { barcode: code },
      {
        onSuccess: (entry) => {
          if (!entry?.material) return errors.setOpenUnexistingQRCode(true);
          const list = sharedData ?? [];
          if (list.some((known) => known.material?.id === entry.material?.id)) return setLinked(entry);
          setSharedData([...list, entry]);
          if (value === BatchLinkStep.INPUT_STEP) goToNextStep();
          reset();
        },
        onError: (error: ApiError) => {
          if (HELD_BY_BATCH.has(error.code)) {
            const data = (error.data ?? {}) as BatchMaterialEntry;
            setLinked({ ...data, material: { ...(data.material ?? {}), photo: data.material?.photo ?? "" } as BatchMaterialEntry["material"] });
          } else errors.handleQRCodeError(error);
        },
      },
    );
    // Each new code is looked up once.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [code]);

  const closeLinked = () => {
    setLinked(undefined);
    reset();
  };
  const heading = title ?? t("qrcode:readWithEntity", { entity: t("common:material") });
  const texts = linked ? alreadyLinkedTexts(linked) : undefined;

  return (
    <Flex direction="column" align="stretch" gap={{ base: 8, xl: 6 }} w="full" data-testid="batch-read-step">
      {isAndroid ? (
        <LazyQrCameraReader
          showResponse
          enabled={!errors.hasError && !linked}
          title={heading}
          subtitle={subtitle}
          boxSize="200px"
          direction="column-reverse"
          onReadQRCode={setCameraCode}
        />
      ) : (
        <TitleBlock title={heading} gap={{ base: 7, xl: 2 }} mt="6" px="0" animatedIcon={<QrReadAnimation width={{ base: "120px", xl: "120px" } as never} />}>
          {subtitle}
        </TitleBlock>
      )}
      {children}
      <QrCodeDialogs
        {...errors}
        existingQRCodeDialog={
          linked
            ? { material: linked.material as unknown as MaterialRecord, title: texts?.title, description: texts?.description, onClose: closeLinked }
            : undefined
        }
      />
    </Flex>
  );
}
