import type { SurgeryMarathon } from "../../../api/fragments/surgeryMarathon";
import type { TicketAttachmentInput } from "../../../api/helpdesk/types";
import type { TotemConfig } from "../../../app/config/totemConfig";

export const TicketStatus = { NEW: 1, IN_PROGRESS: 2, PLANNED: 3, PENDING: 4, RESOLVED: 5, CLOSED: 6 } as const;
export const TicketPriority = { VERY_LOW: 1, LOW: 2, MEDIUM: 3, HIGH: 4, VERY_HIGH: 5 } as const;
export const TicketType = { INCIDENT: 1, REQUEST: 2 } as const;

const STATUS_LOOKS: Record<number, { label: string; palette: string }> = {
  1: { label: "label:new", palette: "blue" },
  2: { label: "label:inProgress", palette: "yellow" },
  3: { label: "label:planned", palette: "purple" },
  4: { label: "label:pending", palette: "orange" },
  5: { label: "label:resolved", palette: "green" },
  6: { label: "label:closed", palette: "gray" },
};
const OPEN_LOOK = { label: "label:open", palette: "blue" };

/** The label key and colour palette of a helpdesk status; any other value reads as open. */
export function ticketStatusLook(status: unknown): { label: string; palette: string } {
  return typeof status === "number" && Object.hasOwn(STATUS_LOOKS, status) ? STATUS_LOOKS[status] : OPEN_LOOK;
}

export type StatusTab = "all" | "open" | "resolved";
const TAB_STATUSES: Record<Exclude<StatusTab, "all">, number[]> = { open: [1, 2, 3, 4], resolved: [5, 6] };

/** The records of the loaded page a tab keeps; records without an id are dropped, a missing name is empty. */
export function shownTickets<T extends { id?: number | null; name?: string | null; status?: number | null }>(
  records: T[] | null | undefined,
  tab: StatusTab,
): (T & { name: string })[] {
  return (records ?? [])
    .filter((record) => record.id !== undefined && record.id !== null)
    .filter((record) => tab === "all" || TAB_STATUSES[tab].includes(record.status as number))
    .map((record) => ({ ...record, name: record.name ?? "" }));
}

export const CREATED_BY_PATTERN = /^\[Created by:\s*(.+?)\s*-\s*(.+?)\]\n\n/i;
export const NO_DESCRIPTION = "Sem descrição disponível";

/** The author named by a text's header, and the text without it. */
export function parseCreatedBy(text: string | null | undefined): { userName?: string; content: string } {
  if (text === null || text === undefined) return { content: NO_DESCRIPTION };
  const match = CREATED_BY_PATTERN.exec(text);
  if (!match) return { content: text };
  return { userName: match[1], content: text.slice(match[0].length) };
}

export const DIAGNOSTIC_VERSION = "0.1.0";

const shown = (value: unknown) => (value === undefined || value === null || value === "" || value === 0 ? "N/A" : String(value));

/** The kiosk's whereabouts appended to every ticket and suggestion text. */
export function buildDiagnosticFooter(
  totemConfig: TotemConfig | undefined,
  marathon: (Pick<SurgeryMarathon, "id"> & { location?: { id?: number | null; name?: string | null } | null }) | null | undefined,
  profile: { id?: unknown; name?: string | null } | undefined,
): string {
  const lines = [
    `Versão: ${DIAGNOSTIC_VERSION}`,
    `Totem: ${shown(totemConfig?.name)}`,
    `Marathon ID: ${shown(marathon?.id)}`,
    `Location ID: ${shown(marathon?.location?.id)}`,
    `Location: ${shown(marathon?.location?.name)}`,
    `Profile ID: ${shown(profile?.id)}`,
    `Profile: ${shown(profile?.name)}`,
  ];
  return `\n\n${lines.join("\n")}`;
}

/** "TOTEM-<kiosk name>-<epoch ms>", upper-cased, for an error the back-end gave no id. */
export function generatedExceptionId(kioskName: string | undefined, now: number = Date.now()): string {
  return `TOTEM-${(kioskName ?? "").replace(/ /g, "-")}-${now}`.toUpperCase();
}

// A failed request's own record holds the request: its document, variables and headers.
const REQUEST_KEYS = new Set(["request", "variables", "response", "headers", "query", "config"]);

/**
 * The carried error as it may travel to the helpdesk: plain JSON values only, and nothing of
 * the request that failed (passwords, photos, face descriptors, patient data).
 */
export function ticketErrorRecord(error: unknown, depth = 0): unknown {
  if (error === null || typeof error !== "object") return typeof error === "function" || typeof error === "symbol" ? undefined : error;
  if (depth > 6) return undefined;
  if (Array.isArray(error)) return error.map((entry) => ticketErrorRecord(entry, depth + 1));
  const record: Record<string, unknown> = {};
  const source = error as Record<string, unknown>;
  const keys = error instanceof Error ? ["name", "message", "stack", ...Object.keys(error)] : Object.keys(error);
  for (const key of keys) {
    if (REQUEST_KEYS.has(key)) continue;
    const value = ticketErrorRecord(source[key], depth + 1);
    if (value !== undefined) record[key] = value;
  }
  return record;
}

export const ERROR_ATTACHMENT_NAME = "error.txt";
export const PHOTO_ATTACHMENT_NAME = "screenshot.png";

export function errorAttachment(error: unknown): TicketAttachmentInput {
  return { filename: ERROR_ATTACHMENT_NAME, content: JSON.stringify(error, null, 2), mimeType: "text/plain" };
}

export function photoAttachment(dataUrl: string): TicketAttachmentInput {
  return { filename: PHOTO_ATTACHMENT_NAME, content: dataUrl, mimeType: "image/png" };
}
