import { Box, Flex, Text } from "@chakra-ui/react";
import { parseCreatedBy } from "../tickets/ticketModel";
import { AttachmentView } from "./AttachmentView";
import type { TicketMessage } from "./buildTicketMessages";

/** One message of the conversation: the user's own on the right, the helpdesk's on the left. */
export function MessageBubble({ message }: { message: TicketMessage }) {
  const { userName, content } = parseCreatedBy(message.content);
  return (
    <Flex direction="column" align={message.isUser ? "flex-end" : "flex-start"} w="full" data-testid="message" data-side={message.isUser ? "user" : "other"}>
      {userName ? (
        <Text color="gray.500" fontSize="sm" data-testid="message-author">
          {userName}
        </Text>
      ) : null}
      <Box bg={message.isUser ? "blue.100" : "gray.100"} rounded="2xl" px="4" py="3" minW="30%" maxW="80%">
        <Text whiteSpace="pre-wrap" wordBreak="break-word" data-testid="message-text">
          {content}
        </Text>
        {message.documents.map((document) => (
          <AttachmentView key={document.id} record={document} />
        ))}
      </Box>
      <Text color="gray.500" fontSize="xs">
        {message.timestamp}
      </Text>
    </Flex>
  );
}
