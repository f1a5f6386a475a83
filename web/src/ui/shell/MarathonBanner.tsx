import { Box } from "@chakra-ui/react";
import { useNavigate } from "react-router";
import type { SurgeryMarathon } from "../../api/fragments/surgeryMarathon";
import { TransText } from "../../app/i18n/TransText";
import { useSessionContext } from "../../app/session/sessionContext";

interface BannerState {
  key: string;
  colour: string;
}

/** Which text the banner shows for the current marathon; nothing once it has finished. */
export function marathonBannerState(marathon: SurgeryMarathon | null | undefined): BannerState | undefined {
  if (!marathon) return { key: "marathon:header:noMarathonInitialized", colour: "orange.600" };
  if (!marathon.startedAt) return { key: "marathon:header:marathonInTransportation", colour: "orange.600" };
  if (!marathon.finishedAt) return { key: "marathon:header:marathonInProgress", colour: "green.600" };
  return undefined;
}

/** The band above the header telling the state of the current surgical marathon. */
export function MarathonBanner() {
  const { currentSurgeryMarathon } = useSessionContext();
  const navigate = useNavigate();
  const state = marathonBannerState(currentSurgeryMarathon);
  if (!state) return null;
  return (
    <Box
      as="button"
      w="full"
      bg={state.colour}
      color="white"
      textAlign="center"
      textTransform="uppercase"
      py="2"
      fontSize={{ base: "lg", lg: "xl", xl: "md" }}
      cursor="pointer"
      data-testid="marathon-banner"
      data-state={state.key}
      onClick={() => void navigate("/surgery-marathon/details")}
    >
      <TransText i18nKey={state.key} values={{ location: currentSurgeryMarathon?.location?.name ?? "" }} />
    </Box>
  );
}
