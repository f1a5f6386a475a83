import { Box } from "@chakra-ui/react";
import { Scale } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { LoadingSpinner } from "../../LoadingSpinner";
import { TitleBlock } from "../../titles/TitleBlock";
import { ScaleConnectionErrorDialog } from "./ScaleConnectionErrorDialog";
import { TareDialog } from "./TareDialog";
import { useScale, type UseScaleOptions } from "./useScale";

/** Checks that the scale reads zero before a flow weighs anything; anything else asks for a tare. */
export function ScaleSensorCheck(options: UseScaleOptions) {
  const scale = useScale(options);
  return (
    <>
      {scale.isLoading ? (
        <Box data-testid="scale-sensor-check">
          <TitleBlock title={t("scale:checkSensor:title")} icon={Scale}>
            {t("scale:checkSensor:message")}
          </TitleBlock>
          <LoadingSpinner h="50rem" />
        </Box>
      ) : null}
      <TareDialog open={scale.weight !== 0} title={t("scale:inconsistentSensor")} {...scale} />
      <ScaleConnectionErrorDialog hasScaleError={scale.hasScaleError} />
    </>
  );
}
