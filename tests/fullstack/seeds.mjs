// What the fake back-end answers in every road: a password sign-in of a user whose profile (CME
// unless told) offers these modules, and the home screen's counters.
import { KIOSK_NAME } from "./stack.mjs";

export const USERNAME = "ana.souza";
export const PASSWORD = "Senha Forte 1";

/** @param {any} backend @param {{ name: string, path: string }[]} modules @param {string} [profile] */
export function seedSignIn(backend, modules, profile = "CME") {
  const user = {
    id: 7,
    name: "Ana Souza",
    email: "ana@example.test",
    phone: null,
    photo: null,
    isFirstAccess: false,
    currentProfile: { code: profile, name: profile, alwaysConnected: false, modules: [{ name: "Home", path: "/home" }, ...modules] },
  };
  backend.seed("TotemLogin", { data: { totemLogin: { accessToken: "token-fullstack", user } } });
  backend.seed("MiniDashboard", { data: { miniDashboard: { indicators: [5, 3] } } });
}

/** The variables of the one sign-in the page sent, for the kiosk's configured profile. */
export const signInVariables = (profile) => [{ input: { username: USERNAME, password: PASSWORD, profile }, source: KIOSK_NAME }];
export const SIGN_IN_VARIABLES = signInVariables("CME");
