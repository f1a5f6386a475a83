import { Box, Flex, Text } from "@chakra-ui/react";
import { Check, CircleAlert } from "lucide-react";
import { Fragment, type ReactNode } from "react";
import { t } from "../../app/i18n/t";
import { BackIconButton, CloseIconButton } from "../buttons/IconButtons";
import { touchArea } from "../buttons/touchArea";
import { keepFocusOnMouseDown } from "./keepFocusOnMouseDown";
import { useStepperContext } from "./stepperContext";

type MarkerState = "complete" | "current" | "incomplete";

const ICON_BOX = { base: "35px", lg: "45px" };
const ICON_SIZE = { base: "20px", lg: "25px" };

function markerState(index: number, value: number, lastIsComplete: boolean): MarkerState {
  if (index < value || lastIsComplete) return "complete";
  return index === value ? "current" : "incomplete";
}

function StepIndicator({ state, icon, caption, title }: { state: MarkerState; icon: ReactNode; caption?: string; title?: string }) {
  const filled = state !== "incomplete";
  return (
    <Flex
      data-testid="step-marker"
      data-state={state}
      position="relative"
      direction={{ base: "column", xl: "row" }}
      align={{ base: "center", xl: "center" }}
      gap="1"
      flexShrink={0}
    >
      <Flex
        align="center"
        justify="center"
        borderRadius="full"
        w={ICON_BOX}
        h={ICON_BOX}
        borderWidth="2px"
        borderColor={filled ? "colorPalette.500" : "gray.300"}
        bg={state === "complete" ? "colorPalette.500" : "white"}
        color={state === "complete" ? "white" : filled ? "colorPalette.500" : "gray.500"}
        fontWeight="bold"
        transition="all 0.5s"
      >
        <Box w={ICON_SIZE} h={ICON_SIZE} display="flex" alignItems="center" justifyContent="center" css={{ "& svg": { width: "100%", height: "100%" } }}>
          {icon}
        </Box>
      </Flex>
      {caption || title ? (
        <Box textAlign={{ base: "center", xl: "left" }} whiteSpace="nowrap" ml={{ xl: "17px" }} position={{ xl: "static" }}>
          {caption ? (
            <Text fontSize={{ base: "xs", lg: "md", xl: "xs" }} color="gray.500">
              {caption}
            </Text>
          ) : null}
          {title ? (
            <Text fontSize={{ base: "sm", lg: "lg", xl: "sm" }} fontWeight="semibold" color={filled ? "gray.900" : "gray.500"}>
              {title}
            </Text>
          ) : null}
        </Box>
      ) : null}
    </Flex>
  );
}

function Separator({ done }: { done: boolean }) {
  return (
    <Box
      flex="1"
      minW="4"
      h={{ base: "2px", xl: "1px" }}
      bg={done ? "colorPalette.500" : "gray.300"}
      alignSelf={{ base: "flex-start", xl: "center" }}
      mt={{ base: "17px", lg: "22px", xl: 0 }}
      mx="2"
      transition="all 0.5s"
    />
  );
}

/** Back and close icons above the row of step markers. */
export function StepperHeader({ onCloseClick }: { onCloseClick: () => void }) {
  const { steps, value, count, hasError, handlePrev, goToPrevStep, isPrevButtonDisabled } = useStepperContext();
  const lastIndex = count - 1;
  const onLast = value >= lastIndex;
  return (
    <Box as="header" px={{ base: 4, xl: 8 }} pt="4" pb="2">
      <Flex justify="space-between" mb="4">
        <BackIconButton
          aria-label="Back"
          data-testid="stepper-back-icon"
          iconSize={{ base: 8, lg: 12, xl: 8 }}
          {...touchArea}
          disabled={isPrevButtonDisabled}
          onMouseDown={keepFocusOnMouseDown}
          onClick={() => (handlePrev ?? goToPrevStep)()}
        />
        <CloseIconButton data-testid="stepper-close-icon" iconSize={{ base: 8, lg: 12, xl: 8 }} {...touchArea} onClick={onCloseClick} />
      </Flex>
      <Flex align="flex-start" w="full" data-testid="step-markers">
        {steps.slice(0, -1).map((step, index) => (
          <Fragment key={index}>
            <StepIndicator state={markerState(index, value, false)} icon={step.icon ?? index + 1} caption={`${t("step")} ${index + 1}`} title={step.title} />
            <Separator done={index < value} />
          </Fragment>
        ))}
        {count > 0 ? (
          <StepIndicator
            state={markerState(lastIndex, value, onLast)}
            icon={hasError ? <CircleAlert data-testid="final-alert" /> : <Check data-testid="final-check" />}
          />
        ) : null}
      </Flex>
    </Box>
  );
}
