import type { RouteObject } from "react-router";

// Each screen is its own chunk; the face screens bring the face models only when opened.
export const AUTH_ROUTES: RouteObject[] = [
  {
    path: "/login",
    children: [
      { index: true, lazy: () => import("./login/LoginScreen").then((m) => ({ Component: m.LoginScreen })) },
      { path: "face-scan", lazy: () => import("./face/FaceLoginScreen").then((m) => ({ Component: m.FaceLoginScreen })) },
    ],
  },
  {
    path: "/first-access",
    children: [
      { index: true, lazy: () => import("./first-access/FirstAccessScreen").then((m) => ({ Component: m.FirstAccessScreen })) },
      {
        path: "face-scan-instructions",
        lazy: () => import("./first-access/FaceScanInstructionsScreen").then((m) => ({ Component: m.FaceScanInstructionsScreen })),
      },
      { path: "face-scan", lazy: () => import("./first-access/FirstAccessFaceScanScreen").then((m) => ({ Component: m.FirstAccessFaceScanScreen })) },
    ],
  },
];

export const USER_PROFILE_ROUTES: RouteObject[] = [
  { path: "user-profile", lazy: () => import("./profile/UserProfileScreen").then((m) => ({ Component: m.UserProfileScreen })) },
];
