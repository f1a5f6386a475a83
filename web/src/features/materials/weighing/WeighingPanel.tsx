import { Flex, Text } from "@chakra-ui/react";
import { Scale } from "lucide-react";
import { t } from "../../../app/i18n/t";
import { translateWithFallback } from "../../../app/i18n/translate";
import { ScaleConnectionErrorDialog } from "../../../ui/devices/scale/ScaleConnectionErrorDialog";
import { ScalePicture } from "../../../ui/devices/scale/ScalePicture";
import { TareDialog } from "../../../ui/devices/scale/TareDialog";
import { useScale, type UseScaleOptions } from "../../../ui/devices/scale/useScale";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { TitleBlock } from "../../../ui/titles/TitleBlock";

export interface WeighingPanelProps extends Omit<UseScaleOptions, "needToRemove"> {
  /** A text naming what is weighed. */
  materialType: string;
  needToRemove?: boolean;
  placeOnScaleTitle?: string;
  placeOnScaleSubtitle?: string;
}

export type WeighingView = "checking" | "place" | "remove";

/** Which of the three views a weighing shows for the scale's state. */
export function weighingView({ needToPlaceOnScale, weight }: { needToPlaceOnScale: boolean; weight: number }, needToRemove: boolean): WeighingView {
  if (needToPlaceOnScale) return "place";
  if (weight > 0 && needToRemove) return "remove";
  return "checking";
}

/** One weighing on the kiosk's scale: reading, place the load, take it off again; taring and a lost scale in their dialogs. */
export function WeighingPanel({ materialType, needToRemove = true, placeOnScaleTitle, placeOnScaleSubtitle, ...scaleOptions }: WeighingPanelProps) {
  const scale = useScale({ ...scaleOptions, needToRemove });
  const entity = translateWithFallback(materialType.toLowerCase(), "entity");
  const view = weighingView(scale, needToRemove);
  return (
    <Flex direction="column" align="center" gap="10" w="full" data-testid="weighing-panel" data-view={view}>
      {view === "checking" ? (
        <>
          <TitleBlock title={t("common:checkingEntityShort", { entity })} icon={Scale}>
            {t("common:checkingEntity", { entity })}
          </TitleBlock>
          <LoadingSpinner h="30rem" />
        </>
      ) : null}
      {view === "place" ? (
        <>
          <TitleBlock title={placeOnScaleTitle} icon={Scale}>
            {placeOnScaleSubtitle}
          </TitleBlock>
          <ScalePicture direction="down" color="green" />
        </>
      ) : null}
      {view === "remove" ? (
        <>
          <TitleBlock
            title={
              <>
                <Text as="span" display="block" color="red.500" fontWeight="semibold" textTransform="uppercase">
                  {t("common:attention")}
                </Text>
                {t("scale:removeFromSensor:title", { entity })}
              </>
            }
            icon={Scale}
          >
            {t("scale:removeFromSensor:message", { entity })}
          </TitleBlock>
          <ScalePicture direction="up" color="red" />
        </>
      ) : null}
      <TareDialog title={t("common:divergencesBetweenReadings")} {...scale} />
      <ScaleConnectionErrorDialog hasScaleError={scale.hasScaleError} />
    </Flex>
  );
}
