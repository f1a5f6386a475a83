import { describe, expect, it } from "vitest";
import { finishedKitItems, meetsKitMinimum } from "./kitItemRules";

const box = { name: "Caixa", isPackage: true, isFinished: true };
const scissors = { name: "Tesoura", isPackage: false, isFinished: true };
const untyped = { name: "Pinça", isFinished: true };

describe("kit items", () => {
  it.each([
    ["nothing", [], false],
    ["one package only", [box], false],
    ["items only", [scissors, untyped], false],
    ["a package and an item", [box, scissors], true],
    ["a package and an item whose flag is absent", [box, untyped], true],
  ])("minimum with %s", (_case, items, expected) => {
    expect(meetsKitMinimum(items)).toBe(expected);
  });

  it("keeps only finished items, in order", () => {
    expect(finishedKitItems([scissors, { name: "half" }, box])).toEqual([scissors, box]);
    expect(finishedKitItems(undefined)).toEqual([]);
  });
});
