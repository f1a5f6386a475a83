import { StrictMode, isValidElement } from "react";
import { describe, expect, it } from "vitest";
import { withShellMode } from "./AppRoot";

describe("strict mode by the shell switch", () => {
  it.each([
    ["production", false],
    ["development", true],
    ["staging", true],
  ])("%s → strict %s", (mode, strict) => {
    const tree = withShellMode(<p>page</p>, mode);
    expect(isValidElement(tree) && tree.type === StrictMode).toBe(strict);
  });
});
