import { Box, Flex, Heading } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { BackIconButton } from "../buttons/IconButtons";
import { useAppNavigation } from "../navigation/useAppNavigation";

export interface PageHeaderProps {
  title?: ReactNode;
  goHome?: boolean;
  onBack?: () => void;
  children?: ReactNode;
}

/** A page's top row: the back icon, the centred title and an optional element on the right. */
export function PageHeader({ title, goHome, onBack, children }: PageHeaderProps) {
  const { goToHome, goBack } = useAppNavigation();
  return (
    <Flex w="full" align="center" gap="4" py="4" px="4">
      <BackIconButton aria-label="Voltar" onClick={() => (onBack ? onBack() : goHome ? goToHome() : goBack())} />
      <Heading flex="1" textAlign="center" fontWeight="normal" fontSize={{ base: "3xl", lg: "5xl", xl: "3xl" }}>
        {title}
      </Heading>
      <Box minW="10">{children}</Box>
    </Flex>
  );
}
