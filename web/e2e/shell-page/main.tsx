import { mountTestApp } from "../test-app/mountTestApp";
import { SHELL_PAGE_ROUTES } from "./ShellPages";

mountTestApp(SHELL_PAGE_ROUTES);
