// The shell test page (e2e/shell-page: the real app with a few extra routes), served to every
// test file that imports this module.
import { testPageSite } from "./testPages.mjs";

const shellSite = await testPageSite("shell-page");

/** The address of a path on the shell test page. */
export const shellPageAt = shellSite.at;
