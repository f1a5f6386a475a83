import { describe, expect, it } from "vitest";
import { blockNonNumericKeys, digitsOnlyInput } from "../form/inputHelpers";
import { typeKey } from "./typeKey";

type Setup = (element: HTMLInputElement | HTMLTextAreaElement) => void;

/** An element as a field draws it: its kind, its text, and the handlers the field gives it. */
function element({
  tag = "input",
  type = "text",
  value = "",
  maxLength,
  setup,
}: {
  tag?: string;
  type?: string;
  value?: string;
  maxLength?: number;
  setup?: Setup;
}) {
  const created = document.createElement(tag) as HTMLInputElement | HTMLTextAreaElement;
  if (created instanceof HTMLInputElement) created.type = type;
  if (maxLength !== undefined) created.maxLength = maxLength;
  created.value = value;
  setup?.(created);
  document.body.append(created);
  return created;
}

const blocksNumberKeys: Setup = (input) =>
  input.addEventListener("keydown", (event) => blockNonNumericKeys(event as unknown as Parameters<typeof blockNonNumericKeys>[0]));
const keepsDigits: Setup = (input) =>
  input.addEventListener("input", (event) => digitsOnlyInput({ currentTarget: event.target } as unknown as Parameters<typeof digitsOnlyInput>[0]));
const masksItself: Setup = (input) =>
  input.addEventListener("beforeinput", (event) => {
    event.preventDefault();
    input.value = `(${(event as InputEvent).data ?? ""})`;
  });

describe("typeKey", () => {
  it.each([
    { name: "a letter goes at the end", keys: ["c"], value: "ab", want: "abc" },
    { name: "the space key types a blank", keys: ["{space}"], value: "ab", want: "ab " },
    { name: "backspace takes the last character", keys: ["{backspace}"], value: "abc", want: "ab" },
    { name: "clear empties the text", keys: ["{clear}", "a"], value: "abc", want: "a" },
    { name: "layout and action keys type nothing", keys: ["{uppercase}", "{numchars}", "{ent}"], value: "ab", want: "ab" },
    { name: "a full field takes no more", keys: ["d"], value: "abc", maxLength: 3, want: "abc" },
    { name: "a key of several characters is cut to the room left", keys: [".com"], value: "ab", maxLength: 4, want: "ab.c" },
    { name: "a text area keeps its limit too", tag: "textarea", keys: ["x", "y"], value: "abc", maxLength: 4, want: "abcx" },
    { name: "a number input refuses a letter and keeps its value", type: "number", keys: ["1", "a", "2"], value: "555", want: "55512" },
    { name: "a number input refuses what would leave it no number", type: "number", keys: ["."], value: "12", want: "12" },
    { name: "blocked number keys change nothing", type: "number", keys: ["e", "E", "+", "-", ","], value: "12", setup: blocksNumberKeys, want: "12" },
    { name: "a digits field's own filter runs on the keys", keys: ["a", "1", "b", "2"], value: "", setup: keepsDigits, want: "12" },
    { name: "a field that makes its own edit (a mask) is left to it", keys: ["7"], value: "", setup: masksItself, want: "(7)" },
  ])("$name", ({ keys, want, ...shape }) => {
    const typed = element(shape);
    for (const key of keys) typeKey(typed, key);
    expect(typed.value).toBe(want);
  });

  it("tells the page every change, and only the changes", () => {
    const typed = element({ value: "ab", maxLength: 3 });
    const seen: string[] = [];
    typed.addEventListener("input", () => seen.push(typed.value));
    for (const key of ["c", "d", "{backspace}", "{clear}", "{backspace}"]) typeKey(typed, key);
    expect(seen).toEqual(["abc", "ab", ""]);
  });
});
