/** The face sign-in screen's attempt counting: a pause after each failure, the redo dialog after too many. */

export const FACE_LOGIN_MAX_ATTEMPTS = 20;
export const FACE_LOGIN_PAUSE_MS = 250;

export interface FaceLoginAttempts {
  attempts: number;
  paused: boolean;
  redoOpen: boolean;
}

export const INITIAL_ATTEMPTS: FaceLoginAttempts = { attempts: 0, paused: false, redoOpen: false };

export type AttemptEvent = "failed" | "pauseEnded" | "redoConfirmed";

export function nextAttempts(state: FaceLoginAttempts, event: AttemptEvent): FaceLoginAttempts {
  switch (event) {
    case "failed":
      return { ...state, paused: true };
    case "pauseEnded": {
      const attempts = state.attempts + 1;
      return { attempts, paused: false, redoOpen: state.redoOpen || attempts > FACE_LOGIN_MAX_ATTEMPTS };
    }
    case "redoConfirmed":
      return { attempts: 1, paused: false, redoOpen: false };
  }
}

/** Detection runs only while nothing else is going on, so one request at most is in flight. */
export function shouldDetect(state: FaceLoginAttempts, requestPending: boolean): boolean {
  return state.attempts <= FACE_LOGIN_MAX_ATTEMPTS && !state.paused && !state.redoOpen && !requestPending;
}
