// Builds the devices test page (browser tests only; never part of web/dist): the real app with a few
// extra routes that mount device pieces no product screen mounts yet.
import { testPageConfig } from "../test-app/testPageConfig.mjs";

export default testPageConfig(new URL(".", import.meta.url), "build-e2e-devices");
