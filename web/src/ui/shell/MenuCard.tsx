import { Button, Flex, Text } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { useNavigate } from "react-router";
import { useSessionContext } from "../../app/session/sessionContext";
import { isMenuAllowed } from "./menuRules";

export interface MenuCardProps {
  icon?: ReactNode;
  label: ReactNode;
  description?: ReactNode;
  url?: string;
  onClick?: () => void;
  hidden?: boolean;
  disabled?: boolean;
  /** Shown only when a module of the current profile opens `url`. */
  checkPermission?: boolean;
}

/** The large menu button of the home and selection screens. */
export function MenuCard({ icon, label, description, url, onClick, hidden, disabled, checkPermission }: MenuCardProps) {
  const navigate = useNavigate();
  const { currentProfile } = useSessionContext();
  if (hidden || (!url && !onClick)) return null;
  if (checkPermission && !isMenuAllowed({ path: url, modules: currentProfile?.modules })) return null;
  return (
    <Button
      variant="outline"
      w="full"
      h="auto"
      py={{ base: 6, lg: 10, xl: 6 }}
      px="6"
      justifyContent="flex-start"
      whiteSpace="normal"
      disabled={disabled}
      data-testid="menu-card"
      onClick={() => {
        if (url) void navigate(url);
        onClick?.();
      }}
    >
      <Flex align="center" gap="6" textAlign="left">
        {icon}
        <Flex direction="column">
          <Text fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}>{label}</Text>
          {description ? (
            <Text fontSize={{ base: "md", lg: "xl", xl: "sm" }} fontWeight="normal" color="gray.600">
              {description}
            </Text>
          ) : null}
        </Flex>
      </Flex>
    </Button>
  );
}
