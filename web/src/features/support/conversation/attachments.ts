import type { HelpdeskDocument } from "../../../api/helpdesk/types";

const IMAGE_EXTENSIONS = [".jpg", ".jpeg", ".png", ".gif", ".bmp", ".webp", ".svg"];

export function isImageAttachment(record: Pick<HelpdeskDocument, "mime" | "filename">): boolean {
  if (record.mime) return record.mime.startsWith("image/");
  const name = record.filename?.toLowerCase();
  return !!name && IMAGE_EXTENSIONS.some((extension) => name.endsWith(extension));
}

/** The attachment as a data URL; content that already is one is used as it is. */
export function attachmentDataUrl(record: Pick<HelpdeskDocument, "mime" | "content">): string {
  if (!record.content) return "";
  if (record.content.startsWith("data:")) return record.content;
  return `data:${record.mime || "application/octet-stream"};base64,${record.content}`;
}
