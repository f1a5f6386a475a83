import { Flex, type FlexProps, Text } from "@chakra-ui/react";
import type { ReactNode } from "react";

export interface CountBarProps extends Omit<FlexProps, "title"> {
  title: ReactNode;
  count?: ReactNode;
  children?: ReactNode;
}

/** A full-width coloured bar: the title on the left, the count (and what follows it) on the right. */
export function CountBar({ title, count, children, ...rest }: CountBarProps) {
  return (
    <Flex
      w="full"
      align="center"
      justify="space-between"
      gap="4"
      px="6"
      py="3"
      borderRadius="lg"
      bg="green.500"
      color="white"
      data-testid="count-bar"
      {...rest}
    >
      <Text fontSize={{ base: "xl", xl: "lg" }} fontWeight="semibold">
        {title}
      </Text>
      <Flex align="center" gap="3">
        <Text fontSize={{ base: "xl", xl: "lg" }} fontWeight="bold" data-testid="count-bar-count">
          {count}
        </Text>
        {children}
      </Flex>
    </Flex>
  );
}
