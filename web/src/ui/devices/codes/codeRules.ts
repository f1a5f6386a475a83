/** A scanned code as screens compare it: trimmed and upper-cased; blanks only give nothing. */
export function normaliseCode(buffer: string): string | undefined {
  const code = buffer.trim();
  return code === "" ? undefined : code.toUpperCase();
}

/** A code is ours when it starts with the kiosk's prefix and a hyphen. */
export function isValidCode(code: string | undefined, prefix: string | undefined): boolean {
  return !!code && prefix !== undefined && code.startsWith(`${prefix}-`);
}

/** Key presses aimed at a field (any input, check boxes and switches included) belong to that field, not to the scanner. */
export function isEditableTarget(target: EventTarget | null): boolean {
  if (!target || typeof (target as Element).tagName !== "string") return false;
  const element = target as HTMLElement;
  const tag = element.tagName.toLowerCase();
  if (tag === "input" || tag === "textarea" || tag === "select") return true;
  const editable = element.getAttribute?.("contenteditable");
  return editable === "" || editable === "true" || element.isContentEditable === true;
}

export interface CodeErrorLike {
  code?: string;
  data?: unknown;
}

export type CodeErrorDialog =
  { kind: "unexisting" } | { kind: "notAllowed"; data: unknown } | { kind: "mismatch"; data: unknown } | { kind: "inUse"; data: unknown } | { kind: "unknown" };

const NOT_FOUND_CODES = new Set(["UNEXISTING_QR_CODE", "NOT_FOUND", "ENTITY_NOT_FOUND"]);

/** Which dialog a refused look-up opens. */
export function dialogForCodeError(error: CodeErrorLike | undefined): CodeErrorDialog {
  const code = error?.code ?? "";
  if (NOT_FOUND_CODES.has(code)) return { kind: "unexisting" };
  if (code === "MATERIAL_TYPE_NOT_ALLOWED") return { kind: "notAllowed", data: error?.data };
  if (code === "SURGERY_MATERIAL_MISMATCH") return { kind: "mismatch", data: error?.data };
  if (code === "SURGERY_MATERIAL_IN_USE") return { kind: "inUse", data: error?.data };
  const data = error?.data as { name?: unknown } | undefined;
  if (data && typeof data === "object" && data.name === "NotFoundException") return { kind: "unexisting" };
  return { kind: "unknown" };
}

/** Whether every point lies in the centred square of the picture (edges included); none is not enough. */
export function insideReadingArea(points: { x: number; y: number }[], width: number, height: number): boolean {
  if (points.length === 0) return false;
  const side = Math.min(width, height);
  const left = (width - side) / 2;
  const top = (height - side) / 2;
  return points.every((p) => p.x >= left && p.x <= left + side && p.y >= top && p.y <= top + side);
}
