import { Switch } from "@chakra-ui/react";

/** A switch's track and thumb at the kit's finger sizes (60 by 30 px from 1280 px), green while on. */
export function SwitchTrack() {
  return (
    <Switch.Control w={{ base: "70px", lg: "100px", xl: "60px" }} h={{ base: "37px", lg: "50px", xl: "30px" }} bg="primary" _checked={{ bg: "green.600" }}>
      <Switch.Thumb boxSize={{ base: "40px", xl: "32px" }} />
    </Switch.Control>
  );
}
