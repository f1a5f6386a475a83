import { afterEach, describe, expect, it } from "vitest";
import { startAtLogin } from "./router";
import { AUTH_USER_STORAGE_KEY } from "./session/authStorage";

afterEach(() => sessionStorage.clear());

describe("the start address without a stored user", () => {
  it.each([
    ["/", false, "/login"],
    ["/home", false, "/login"],
    ["/register/item?step=2", false, "/login"],
    ["/login", false, "/login"],
    ["/login/face-scan", false, "/login/face-scan"],
    ["/first-access", false, "/first-access"],
    ["/no-such-screen", false, "/no-such-screen"],
    ["/home", true, "/home"],
    ["/", true, "/"],
  ])("%s, signed in %s → %s", (start, signedIn, expected) => {
    if (signedIn) sessionStorage.setItem(AUTH_USER_STORAGE_KEY, JSON.stringify({ accessToken: "t" }));
    window.history.replaceState({ idx: 0 }, "", start);
    startAtLogin();
    expect(window.location.pathname + window.location.search).toBe(expected);
    expect(window.history.state).toEqual({ idx: 0 });
  });
});
