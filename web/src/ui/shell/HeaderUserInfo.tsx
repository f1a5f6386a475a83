import { Flex, Text } from "@chakra-ui/react";
import { t } from "../../app/i18n/t";
import { useSessionContext } from "../../app/session/sessionContext";
import { UserAvatar } from "./UserAvatar";
import { ClockLine, LocationAndProfileLine } from "./UserInfoLines";

/** Right-hand side of the header: greeting, location and profile, clock, avatar. */
export function HeaderUserInfo() {
  const { authUser } = useSessionContext();
  const user = authUser?.user;
  if (!user) return null;
  return (
    <Flex align="center" gap="4" data-testid="header-user-info">
      <Flex direction="column" align="flex-end" fontSize={{ base: "lg", lg: "2xl", xl: "md" }} color="gray.700">
        <Text data-testid="greeting">
          {t("hello")}, <b>{user.name}</b>
        </Text>
        <LocationAndProfileLine />
        <ClockLine />
      </Flex>
      <UserAvatar name={user.name} photo={user.photo} />
    </Flex>
  );
}
