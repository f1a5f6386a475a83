import { Text } from "@chakra-ui/react";
import { t } from "../../../app/i18n/t";

/** "Your photo will be taken in: N", the seconds in bold red. */
export function PhotoCountdown({ remaining }: { remaining: number }) {
  return (
    <Text fontSize={{ base: "2xl", lg: "4xl", xl: "2xl" }} color="white" data-testid="photo-countdown">
      {t("auth:photoTakenIn")}:{" "}
      <Text as="b" color="red.500" data-testid="photo-countdown-seconds">
        {remaining}
      </Text>
    </Text>
  );
}
