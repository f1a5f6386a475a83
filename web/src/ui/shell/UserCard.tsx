import { Flex, Text } from "@chakra-ui/react";
import { capitalize } from "../../app/i18n/letterCase";
import { useSessionContext } from "../../app/session/sessionContext";
import { UserAvatar } from "./UserAvatar";
import { ClockLine, LocationAndProfileLine } from "./UserInfoLines";

/** The signed-in user at the top of the side menu. */
export function UserCard() {
  const { authUser } = useSessionContext();
  const user = authUser?.user;
  if (!user) return null;
  return (
    <Flex bg="primary.600" borderRadius="xl" p="5" gap="4" align="center" data-testid="user-card">
      <UserAvatar name={user.name} photo={user.photo} size="2xl" />
      <Flex direction="column" minW="0" fontSize={{ base: "lg", lg: "2xl", xl: "md" }}>
        <Text fontWeight="bold" lineClamp={1} textTransform="capitalize">
          {(user.name ?? "").split(" ").map(capitalize).join(" ")}
        </Text>
        <LocationAndProfileLine />
        <ClockLine />
      </Flex>
    </Flex>
  );
}
