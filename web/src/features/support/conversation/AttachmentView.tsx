import { Flex, Image, Link, Text } from "@chakra-ui/react";
import { Paperclip } from "lucide-react";
import type { HelpdeskDocument } from "../../../api/helpdesk/types";
import { t } from "../../../app/i18n/t";
import { attachmentDataUrl, isImageAttachment } from "./attachments";

/** An attachment of a message: an image, a download link, or a note that it is missing. */
export function AttachmentView({ record }: { record: HelpdeskDocument }) {
  const url = attachmentDataUrl(record);
  const name = record.filename ?? record.name ?? "";
  if (isImageAttachment(record) && url) {
    return (
      <Image
        src={url}
        alt={name}
        maxW={{ base: "300px", xl: "200px" }}
        rounded="md"
        onError={() => console.error(t("error:loadData"), { id: record.id, filename: record.filename, mime: record.mime })}
        data-testid="attachment-image"
      />
    );
  }
  if (!url) {
    return (
      <Text color="red.500" data-testid="attachment-unavailable">
        {t("common:attachmentUnavailable", { filename: record.filename })}
      </Text>
    );
  }
  return (
    <Link href={url} download={name} data-testid="attachment-link">
      <Flex align="center" gap="2">
        <Paperclip size={16} />
        <Text>{name}</Text>
      </Flex>
    </Link>
  );
}
