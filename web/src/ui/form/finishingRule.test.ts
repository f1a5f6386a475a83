import { describe, expect, it } from "vitest";
import { FinishingRules, type FinishingRule } from "./finishingRule";

const submit = () => "submit";
const ownAction = () => "own";

describe("FinishingRules: how a form finishes by Enter or its submit", () => {
  it.each<[string, FinishingRule[], string | undefined]>([
    ["no finishing control: the form submits", [], "submit"],
    ["a control that allows it and has no action of its own: the form submits", [{ refused: false }], "submit"],
    ["a greyed control: nothing", [{ refused: true }], undefined],
    ["a greyed control beside one that allows it: nothing", [{ refused: false, finish: ownAction }, { refused: true }], undefined],
    ["a control with its own action: that action, not the submit", [{ refused: false }, { refused: false, finish: ownAction }], "own"],
  ])("%s", (_case, rules, expected) => {
    const held = new FinishingRules();
    rules.forEach((rule, index) => held.hold({ index }, rule));
    expect(held.finishing(submit)?.()).toBe(expected);
  });

  it("a control released leaves its rule behind it", () => {
    const held = new FinishingRules();
    const owner = {};
    held.hold(owner, { refused: true });
    held.release(owner);
    expect(held.finishing(submit)?.()).toBe("submit");
  });
});
