/**
 * The helpdesk's HTML text as plain text: character references decoded as the browser decodes
 * them, then every tag removed, then trimmed. The text is read as the content of a text area of
 * a parsed, detached document: such a document runs no script and loads nothing, and a text
 * area's content is never markup. Each "<" is escaped first so no text can end the text area.
 */
export function htmlToPlainText(text: string | null | undefined): string {
  if (!text) return "";
  const document = new DOMParser().parseFromString(`<textarea>${text.replace(/</g, "&lt;")}</textarea>`, "text/html");
  const decoded = document.querySelector("textarea")?.value ?? "";
  return decoded.replace(/<[^>]*>/g, "").trim();
}
