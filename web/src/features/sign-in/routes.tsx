import type { RouteObject } from "react-router";
import { afterLaterCatalogues } from "../../app/i18n/laterCatalogues";

// Each screen is its own chunk; the face screens bring the face models only when opened. The
// login screen's texts are in the first script, the other screens' load with them.
export const AUTH_ROUTES: RouteObject[] = [
  {
    path: "/login",
    children: [
      { index: true, lazy: () => import("./login/LoginScreen").then((m) => ({ Component: m.LoginScreen })) },
      { path: "face-scan", lazy: afterLaterCatalogues(() => import("./face/FaceLoginScreen").then((m) => ({ Component: m.FaceLoginScreen }))) },
    ],
  },
  {
    path: "/first-access",
    children: [
      { index: true, lazy: afterLaterCatalogues(() => import("./first-access/FirstAccessScreen").then((m) => ({ Component: m.FirstAccessScreen }))) },
      {
        path: "face-scan-instructions",
        lazy: afterLaterCatalogues(() => import("./first-access/FaceScanInstructionsScreen").then((m) => ({ Component: m.FaceScanInstructionsScreen }))),
      },
      {
        path: "face-scan",
        lazy: afterLaterCatalogues(() => import("./first-access/FirstAccessFaceScanScreen").then((m) => ({ Component: m.FirstAccessFaceScanScreen }))),
      },
    ],
  },
];

export const USER_PROFILE_ROUTES: RouteObject[] = [
  { path: "user-profile", lazy: () => import("./profile/UserProfileScreen").then((m) => ({ Component: m.UserProfileScreen })) },
];
