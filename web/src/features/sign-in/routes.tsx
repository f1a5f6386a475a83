import type { RouteObject } from "react-router";
import { LoginPage } from "./LoginPage";

export const USER_PROFILE_ROUTES: RouteObject[] = [];

export const AUTH_ROUTES: RouteObject[] = [{ path: "/login", element: <LoginPage /> }];
