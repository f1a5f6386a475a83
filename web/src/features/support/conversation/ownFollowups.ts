const KEY_PREFIX = "user_created_followups_";

/** Ids of the follow-ups written on this kiosk for a ticket; kept for the window's lifetime. */
export function readOwnFollowups(ticketId: string | number): Set<number> {
  try {
    const stored = sessionStorage.getItem(`${KEY_PREFIX}${ticketId}`);
    if (!stored) return new Set();
    const ids: unknown = JSON.parse(stored);
    if (!Array.isArray(ids)) throw new TypeError("not a list of ids");
    return new Set(ids.map(Number).filter(Number.isFinite));
  } catch (error) {
    console.error("Could not read the follow-ups written here:", error);
    return new Set();
  }
}

export function writeOwnFollowups(ticketId: string | number, ids: Set<number>): void {
  try {
    sessionStorage.setItem(`${KEY_PREFIX}${ticketId}`, JSON.stringify([...ids]));
  } catch (error) {
    console.error("Could not keep the follow-ups written here:", error);
  }
}
