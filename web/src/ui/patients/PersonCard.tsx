import { Avatar, Flex, Text, type FlexProps } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { imageUrl } from "../helpers/images";
import { initialsOf } from "../shell/UserAvatar";

export interface PersonCardProps extends Omit<FlexProps, "onClick"> {
  name?: string | null;
  ageLabel?: string;
  eyeSide?: string;
  photo?: string | null;
  hidePhoto?: boolean;
  tag?: ReactNode;
  children?: ReactNode;
  onClick?: () => void;
}

/** A person on a white card: avatar, name, age and eye side, then the caller's lines and tag. */
export function PersonCard({ name, ageLabel, eyeSide, photo, hidePhoto, tag, children, onClick, ...frame }: PersonCardProps) {
  return (
    <Flex
      direction="column"
      gap="3"
      p="5"
      bg="white"
      borderWidth="2px"
      borderColor="primary.500"
      borderRadius="2xl"
      w="full"
      cursor={onClick ? "pointer" : undefined}
      onClick={onClick}
      role={onClick ? "button" : undefined}
      data-testid="person-card"
      {...frame}
    >
      <Flex gap="4" align="center">
        {!hidePhoto ? (
          <Avatar.Root size="xl" colorPalette="primary">
            <Avatar.Fallback>{initialsOf(name ?? undefined)}</Avatar.Fallback>
            {photo ? <Avatar.Image src={imageUrl(photo)} alt={name ?? ""} /> : null}
          </Avatar.Root>
        ) : null}
        <Flex direction="column" flex="1" minW="0">
          <Flex justify="space-between" gap="3" align="baseline">
            <Text fontSize="2xl" lineHeight="clipped" fontWeight="bold" textTransform="uppercase" lineClamp={2} data-testid="person-name">
              {name}
            </Text>
            <Text fontSize="lg" whiteSpace="nowrap" color="gray.600" data-testid="person-age">
              {ageLabel}
            </Text>
          </Flex>
          {eyeSide !== undefined ? (
            <Text fontSize="lg" textTransform="uppercase" data-testid="person-eye">
              {eyeSide}
            </Text>
          ) : null}
        </Flex>
      </Flex>
      {children}
      {tag}
    </Flex>
  );
}

/** One "Caption: value" line of a card. */
export function CardLine({ label, value, testId }: { label: string; value: ReactNode; testId?: string }) {
  return (
    <Text fontSize="lg" data-testid={testId}>
      <Text as="span" fontWeight="bold">
        {label}:
      </Text>{" "}
      {value}
    </Text>
  );
}
