import { Box, Flex, Grid } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { Tag } from "../../../../ui/layout/Tag";
import { statusPalette } from "../../../../ui/lists/statusColors";

export type StatusLike = { name?: string | null; variant?: string | null } | null | undefined;

export const upper = (text: unknown) => (typeof text === "string" ? text.toUpperCase() : "");
export const isBlank = (text: unknown) => typeof text !== "string" || text.trim() === "";

/** A detail card: the photo column with the status tag, and the rows on the right. */
export function DetailCardFrame({ photo, status, children, testId }: { photo: ReactNode; status?: StatusLike; children: ReactNode; testId: string }) {
  return (
    <Flex bg="primary.300" color="white" borderRadius="3xl" p="6" gap="8" w="full" data-testid={testId}>
      <Box position="relative" flexShrink={0} w={{ base: "40", xl: "48" }} borderRadius="2xl" overflow="hidden">
        {photo}
        {status?.name ? (
          <Tag position="absolute" top="2" right="2" colorPalette={statusPalette(status.variant)} data-testid="detail-status">
            {status.name}
          </Tag>
        ) : null}
      </Box>
      <Grid templateColumns="repeat(2, 1fr)" gap="4" flex="1" alignContent="start">
        {children}
      </Grid>
    </Flex>
  );
}
