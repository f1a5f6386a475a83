import { Flex, Text, type TextProps } from "@chakra-ui/react";
import { CalendarClock, MapPin } from "lucide-react";
import { useCurrentTime } from "../helpers/useCurrentTime";
import { useSessionContext } from "../../app/session/sessionContext";

/** "<marathon location> - <profile name>" (the location only while there is a current marathon). */
export function LocationAndProfileLine(props: TextProps) {
  const { currentSurgeryMarathon, currentProfile } = useSessionContext();
  const location = currentSurgeryMarathon?.location?.name;
  return (
    <Flex align="center" gap="2" data-testid="location-profile">
      <MapPin size={18} />
      <Text {...props}>
        {location ? `${location} - ` : ""}
        {currentProfile?.name ?? ""}
      </Text>
    </Flex>
  );
}

/** The current date and time, refreshed every second. */
export function ClockLine(props: TextProps) {
  const { currentDateText } = useCurrentTime();
  return (
    <Flex align="center" gap="2" data-testid="header-clock">
      <CalendarClock size={18} />
      <Text {...props}>{currentDateText}</Text>
    </Flex>
  );
}
