import { act, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { describe, expect, it } from "vitest";
import { number, object, string } from "yup";
import { draftKey, isDraft, isWorthADraft } from "./drafts/draftRules";
import { FormAction, articleKeyOf } from "./drafts/FormAction";
import { useFormContext } from "./form/formContext";
import { blockNonNumericKeys, isEditableElement } from "./form/inputHelpers";
import { optionToNumber, toOption, toOptions } from "./form/options";
import { labelNameOf, pickSchemaFields } from "./form/schemaHelpers";
import { reportableError } from "../api/client";
import { messagePackFor } from "./form/validationMessages";
import { KEYBOARD_LAYOUTS, layoutAfterKey } from "./keyboard/layouts";
import { paletteByInitial } from "./layout/paletteByInitial";
import { isOwnPath } from "./navigation/useAppNavigation";
import { filterByName, grownWindowEnd } from "./fields/autocompleteWindow";
import { recordsToOptions } from "./fields/QuerySelectField";
import { selectedText, selectedValues } from "./fields/selectParts";
import { applyMask } from "./fields/maskedText";
import { wrapStep } from "./fields/TimePicker";
import { isWithinBounds } from "./fields/DateTimeField";
import { splitFrameProps } from "./form/FormField";
import { en, es, pt } from "yup-locales";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function thrownBy(hook: () => unknown): string | undefined {
  let message: string | undefined;
  function Probe(): ReactNode {
    try {
      hook();
    } catch (error) {
      message = (error as Error).message;
    }
    return null;
  }
  const root = createRoot(document.createElement("div"));
  act(() => root.render(<Probe />));
  act(() => root.unmount());
  return message;
}

describe("provider hooks outside their providers", () => {
  it("useFormContext names itself and its provider", () => {
    expect(thrownBy(useFormContext)).toBe("useFormContext must be used within a FormProvider");
  });
});

describe("drafts", () => {
  it.each([
    [FormAction.CREATE, undefined, "creation"],
    [FormAction.EDIT, "42", "edition.42"],
    [FormAction.MARATHON, "", "marathon"],
  ])("key of %s with route id %s is %s", (action, id, key) => expect(draftKey(action, id)).toBe(key));

  it.each([
    [{}, {}, false],
    [{ name: "" }, { name: "" }, false],
    [{ name: "" }, undefined, false],
    [{ name: "k" }, { name: "" }, true],
    [{ b: 1, a: 2 }, { a: 2, b: 1 }, false],
    [{ name: "", photos: [] }, { name: "" }, false],
    [{ name: "", draftStep: 0 }, { name: "" }, true],
  ])("values %j over defaults %j deserve a draft: %s", (values, defaults, expected) => expect(isWorthADraft(values, defaults)).toBe(expected));

  it("an empty stored record is no draft", () => {
    expect(isDraft({})).toBe(false);
    expect(isDraft(null)).toBe(false);
    expect(isDraft({ name: "x" })).toBe(true);
  });

  it("creation and marathon take the masculine article", () => {
    expect(articleKeyOf(FormAction.CREATE)).toBe("label:article:masc");
    expect(articleKeyOf(FormAction.MARATHON)).toBe("label:article:masc");
    expect(articleKeyOf(FormAction.EDIT)).toBe("label:article:fem");
  });
});

describe("form helpers", () => {
  it("options from records", () => {
    expect(toOptions(undefined)).toEqual([]);
    expect(toOptions([{ id: 1, name: "A" }, null])).toEqual([{ value: 1, label: "A" }]);
    expect(toOption(null)).toBeNull();
    expect(optionToNumber({ value: "12" })).toBe(12);
    expect(optionToNumber(null)).toBe(0);
    expect(optionToNumber({ value: "abc" })).toBe(0);
  });

  it("labels drop a trailing underscore and digit", () => {
    expect(labelNameOf("location_2")).toBe("location");
    expect(labelNameOf("location_22")).toBe("location_22");
  });

  it("picks the schema's fields, with id unless told otherwise", () => {
    const schema = object({ name: string(), size: number() });
    const value = { id: 3, name: "n", size: 2, extra: true };
    expect(pickSchemaFields(schema, value)).toEqual({ id: 3, name: "n", size: 2 });
    expect(pickSchemaFields(schema, value, false)).toEqual({ name: "n", size: 2 });
  });

  it.each([
    ["e", false, true],
    ["E", false, true],
    ["+", false, true],
    ["-", false, true],
    [",", false, true],
    [".", false, false],
    ["e", true, false],
    ["Backspace", false, false],
  ])("key %s (control %s) cancelled: %s", (key, ctrlKey, cancelled) => {
    let prevented = false;
    blockNonNumericKeys({ key, ctrlKey, metaKey: false, preventDefault: () => (prevented = true) } as never);
    expect(prevented).toBe(cancelled);
  });

  it("editable elements", () => {
    const editable = document.createElement("div");
    editable.setAttribute("contenteditable", "");
    expect(isEditableElement(editable)).toBe(true);
    expect(isEditableElement(document.createElement("textarea"))).toBe(true);
    expect(isEditableElement(document.createElement("button"))).toBe(false);
  });

  it("a reported error keeps no raw failure (it holds the request's variables)", () => {
    const reported = reportableError({ exceptionId: "E1", message: "m", code: "C", data: {}, error: { variables: { password: "x" } } });
    expect(JSON.stringify(reported)).not.toContain("password");
    expect(reported).toMatchObject({ exceptionId: "E1", code: "C" });
  });

  it("validation messages follow the date locale", () => {
    expect(messagePackFor("en-US")).toBe(en);
    expect(messagePackFor("es")).toBe(es);
    expect(messagePackFor("pt-BR")).toBe(pt);
  });
});

describe("field props passed through", () => {
  // Date, birth-date and autocomplete fields hand what they do not use to the frame and the input.
  it.each([
    [{ name: "birth" }, { label: "birth", height: undefined }, {}],
    [
      { name: "birth", label: "Nascimento", height: "4rem", "data-testid": "b", width: "50%" },
      { label: "Nascimento", height: "4rem" },
      { "data-testid": "b", width: "50%" },
    ],
    [
      { name: "birth", label: "Nascimento", noLabel: true, noKeyboard: true, shouldFocusError: false, autoFocus: true },
      { label: undefined },
      { autoFocus: true },
    ],
  ])("%o", (props, frame, input) => {
    const split = splitFrameProps(props, true, "Obrigatório");
    expect(split.frame).toMatchObject({ ...frame, inError: true, message: "Obrigatório" });
    expect(split.input).toEqual(input);
  });
});

describe("keyboard layouts", () => {
  it("the numbers pad offers only digits, backspace, close and Enter", () => {
    const keys = KEYBOARD_LAYOUTS.numbers.join(" ").split(" ");
    expect(new Set(keys)).toEqual(new Set(["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "{backspace}", "{close}", "{ent}"]));
    expect(keys.filter((key) => layoutAfterKey(key))).toEqual([]);
  });
  it("the chars layout's second row has the vertical bar second", () => {
    expect(KEYBOARD_LAYOUTS.chars[1].split(" ")[1]).toBe("|");
  });
});

describe("selects and autocomplete", () => {
  it("orders options by label and shows one, up to three, or a count", () => {
    const options = recordsToOptions([
      { id: 1, name: "b" },
      { id: 2, name: "A" },
      { id: 3, name: "c" },
    ]);
    expect(options.map((o) => o.label)).toEqual(["A", "b", "c"]);
    expect(selectedText([], "Escolha")).toBe("Escolha");
    expect(selectedText(options.slice(0, 2))).toBe("A, b");
    expect(selectedText([...options, { label: "d", value: 4 }])).toBe("4 SELECIONADOS");
  });
  it("recognises a plain record by its id", () => {
    expect(selectedValues({ id: 7, name: "x" })).toEqual(["7"]);
    expect(selectedValues([{ value: 1 }, { id: 2 }])).toEqual(["1", "2"]);
    expect(selectedValues(null)).toEqual([]);
  });
  it("filters by name ignoring case and grows the window by 20 past 80 %", () => {
    const records = Array.from({ length: 45 }, (_, i) => ({ name: `Item ${i}` }));
    expect(filterByName(records, "")).toHaveLength(45);
    expect(filterByName(records, "ITEM 4")).toHaveLength(6);
    const scrolled = { scrollTop: 90, scrollHeight: 200, clientHeight: 100 };
    expect(grownWindowEnd(20, 45, scrolled)).toBe(40);
    expect(grownWindowEnd(40, 45, scrolled)).toBe(45);
    expect(grownWindowEnd(20, 45, { ...scrolled, scrollTop: 50 })).toBe(20);
  });
});

describe("small pieces", () => {
  it("palette by initial", () => {
    expect(paletteByInitial("Ana")).toBe("orange");
    expect(paletteByInitial("Bruno")).toBe("red");
    expect(paletteByInitial("")).toBe("red");
  });
  it.each([
    ["/dashboard", true],
    ["//evil.test", false],
    ["/\\evil.test", false],
    ["https://evil.test", false],
    [null, false],
  ])("backUrl %s is followed: %s", (value, expected) => expect(isOwnPath(value)).toBe(expected));
  it("masks keyboard text", () => {
    expect(applyMask("11987654321", "(__) _____-____")).toBe("(11) 98765-4321");
    expect(applyMask("(11) 9", "(__) _____-____")).toBe("(11) 9");
    expect(applyMask("", "(__) _____-____")).toBe("");
  });
  it("time steps wrap", () => {
    expect(wrapStep(23, 1, 24)).toBe(0);
    expect(wrapStep(0, -1, 60)).toBe(59);
    expect(wrapStep(59, 1, 60)).toBe(0);
  });
  it("date bounds by day", () => {
    const day = new Date(2024, 4, 10, 15, 0);
    expect(isWithinBounds(day, new Date(2024, 4, 10, 18, 0), new Date(2024, 4, 10, 1, 0))).toBe(true);
    expect(isWithinBounds(day, new Date(2024, 4, 11))).toBe(false);
    expect(isWithinBounds(day, undefined, new Date(2024, 4, 9))).toBe(false);
  });
});
