import { Box, Flex, Text } from "@chakra-ui/react";
import { ChevronDown, ChevronUp } from "lucide-react";
import { useState } from "react";
import { useNavigate } from "react-router";
import { t } from "../../app/i18n/t";
import type { VisibleMenuEntry } from "./menuTree";

/** One entry of the side menu: opens its sub-entries, runs its action or follows its address. */
export function SideMenuItem({ item, depth = 0 }: { item: VisibleMenuEntry; depth?: number }) {
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const { entry, address, children } = item;
  const hasChildren = (entry.submenus?.length ?? 0) > 0;
  const press = () => {
    if (hasChildren) setOpen((value) => !value);
    else if (entry.onClick) entry.onClick();
    else if (address) void navigate(address);
  };
  return (
    <Box>
      <Flex
        as="button"
        w="full"
        align="center"
        gap="4"
        px="4"
        py={{ base: 3, lg: 4, xl: 2 }}
        pl={depth > 0 ? 16 : 4}
        borderRadius="lg"
        bg={open ? "primary.700" : "transparent"}
        _hover={{ bg: "primary.600" }}
        fontSize={{ base: "xl", lg: "2xl", xl: "lg" }}
        textAlign="left"
        data-testid="side-menu-entry"
        data-title={entry.title}
        data-address={address ?? ""}
        onClick={press}
      >
        {entry.icon}
        <Text flex="1">{t(entry.title)}</Text>
        {hasChildren ? open ? <ChevronUp /> : <ChevronDown /> : null}
      </Flex>
      {hasChildren && open ? (
        <Box>
          {children.map((child, index) => (
            <SideMenuItem key={`${child.entry.title}-${index}`} item={child} depth={depth + 1} />
          ))}
        </Box>
      ) : null}
    </Box>
  );
}
