import { Text, type TextProps } from "@chakra-ui/react";

/** A large, light, centred text under a title. */
export function Subtitle(props: TextProps) {
  return (
    <Text
      as="div"
      w="full"
      textAlign="center"
      color="gray.400"
      fontSize={{ base: "3xl", lg: "5xl", xl: "2xl" }}
      fontWeight="200"
      lineHeight="1.15"
      wordBreak="break-word"
      {...props}
    />
  );
}
