import { describe, expect, it } from "vitest";
import { entriesToSend, manualLabelSchema, typedEntry } from "./manualLabelForm";

describe("the entry being typed", () => {
  it.each([
    ["trims both texts", " Pinça ", "  curva ", { name: "Pinça", observation: "curva" }],
    ["leaves a blank observation out", "Pinça", "   ", { name: "Pinça" }],
    ["refuses a blank name", "  ", "x", { field: "name", messageKey: "qrcode:manualLabel:materialRequired" }],
    ["takes 30 characters of observation", "Pinça", "a".repeat(30), { name: "Pinça", observation: "a".repeat(30) }],
    ["refuses 31 characters", "Pinça", "a".repeat(31), { field: "observation", messageKey: "qrcode:manualLabel:maxLength" }],
    ["measures the observation once trimmed", "Pinça", ` ${"a".repeat(30)} `, { name: "Pinça", observation: "a".repeat(30) }],
  ])("%s", (_case, name, observation, expected) => {
    expect(typedEntry(name, observation)).toEqual(expected);
  });
});

describe("entries sent", () => {
  const added = [{ name: "A" }, { name: "B", observation: "x" }];
  it.each([
    ["the added ones when nothing is typed", added, " ", "", added],
    ["the typed one last", added, " C ", "obs", [...added, { name: "C", observation: "obs" }]],
    ["the typed one alone", [], "C", "", [{ name: "C" }]],
  ])("%s", (_case, items, name, observation, expected) => {
    expect(entriesToSend(items, name, observation)).toEqual(expected);
  });
});

describe("form schema", () => {
  it.each([
    ["a typed name with no entries", { name: "A", observation: "", items: [] }, true],
    ["entries and no typed name", { name: "", observation: "", items: [{ name: "A" }] }, true],
    ["nothing at all", { name: "", observation: "", items: [] }, false],
    ["an observation too long", { name: "A", observation: "a".repeat(31), items: [] }, false],
    ["an entry without name", { name: "", observation: "", items: [{ name: "" }] }, false],
  ])("%s", (_case, values, valid) => {
    expect(manualLabelSchema().isValidSync(values)).toBe(valid);
  });
});
