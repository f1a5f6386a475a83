import { Flex } from "@chakra-ui/react";
import { CircleCheck } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { TransText } from "../../../app/i18n/TransText";
import { ErrorAnimation } from "../../animations/animatedIcons";
import { FullScreenDialog } from "../../dialogs/FullScreenDialog";
import { LoadingSpinner } from "../../LoadingSpinner";
import { ErrorTitleBlock, SuccessTitleBlock } from "../../titles/TitleBlock";
import { ScalePicture } from "./ScalePicture";
import type { UseScaleResult } from "./useScale";

export interface TareDialogProps extends Pick<
  UseScaleResult,
  "isLoading" | "needToTare" | "wasTared" | "needToPlaceOnScale" | "handleTare" | "handleResetTare"
> {
  open?: boolean;
  title?: string;
}

/** Asks for a tare and confirms it; "OK" then reads the scale again. */
export function TareDialog({ open, title, isLoading, needToTare, wasTared, needToPlaceOnScale, handleTare, handleResetTare }: TareDialogProps) {
  const shown = !!open || ((needToTare || wasTared) && !needToPlaceOnScale);
  return (
    <FullScreenDialog
      open={shown}
      noCloseButton
      noCloseIcon
      colorPalette={wasTared ? "green" : "red"}
      confirmButtonLabel={wasTared ? "OK" : "tare"}
      disabledConfirmButton={isLoading}
      onConfirm={() => (wasTared ? handleResetTare() : void handleTare())}
      contentProps={{ pt: 40 }}
    >
      {isLoading ? (
        <LoadingSpinner />
      ) : wasTared ? (
        <SuccessTitleBlock icon={CircleCheck} title={t("success:goodJob")} data-testid="tare-done">
          {t("success:sensor:message")}
        </SuccessTitleBlock>
      ) : (
        <Flex direction="column" align="center" gap="16" data-testid="tare-needed">
          <ErrorTitleBlock title={title} animatedIcon={<ErrorAnimation />} />
          <Flex direction="column" align="center" gap="16" fontSize={{ base: "2xl", xl: "xl" }} color="gray.500" textAlign="center" px="16">
            <span>
              <TransText i18nKey="scale:tareWarningMessage" />
            </span>
            <ScalePicture direction="up" color="red" />
          </Flex>
        </Flex>
      )}
    </FullScreenDialog>
  );
}
