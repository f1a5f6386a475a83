import { isApiError } from "../../api/client";

export const ROUTE_ERROR_MESSAGE = "An unexpected error occurred";

/** What the error page shows in development: the stack of an error object, else the text form. */
export function routeErrorText(error: unknown): string {
  if (error instanceof Error) return error.stack ?? `${error.name}: ${error.message}`;
  if (typeof error === "string") return error;
  try {
    return JSON.stringify(error) ?? String(error);
  } catch {
    return String(error);
  }
}

/**
 * The route error as it may travel to a helpdesk ticket: a plain record, so it survives the
 * history's cloning, and without request variables (a failed request's text carries them).
 */
export function routeErrorForTicket(error: unknown): unknown {
  if (isApiError(error)) {
    return { message: error.message, code: error.code, exceptionId: error.exceptionId, status: error.status };
  }
  if (error instanceof Error) {
    if ("request" in error) return { name: error.name, message: "Request failed" };
    return { name: error.name, message: error.message, stack: error.stack };
  }
  if (error === null || ["string", "number", "boolean", "undefined"].includes(typeof error)) return error;
  return routeErrorText(error);
}
