import { describe, expect, it } from "vitest";
import { applySearchTo, buildSearchQuery, buildWhere, pageWindow, type FilterOption, type SearchField, type SelectedFilters } from "./filterQuery";
import { nextViewMode, ViewMode } from "./viewMode";

const OPTIONS: FilterOption[] = [
  { name: "locationId", label: "location" },
  { name: "createdBy", label: "user" },
  { name: "status", label: "status", isEnum: true },
  { name: "medicalSpecialties", label: "medicalSpecialty", isArray: true },
  { name: "linkedItem", label: "linkedItem" },
  { name: "hasDivergence", label: "divergence" },
];

describe("where built from the selected filters", () => {
  const cases: [string, SelectedFilters, object][] = [
    ["ids of a name ending in Id", { locationId: [{ value: 3 }, { value: 5 }] }, { locationId: { in: [3, 5] } }],
    ["ids of a name ending in By", { createdBy: [{ value: 7 }, { value: 9 }] }, { createdBy: { in: [7, 9] } }],
    [
      "codes of an enum, not ids",
      {
        status: [
          { value: 1, code: "AVAILABLE" },
          { value: 2, code: "IN_USE" },
        ],
      },
      { status: { in: ["AVAILABLE", "IN_USE"] } },
    ],
    ["an enum selection without code sends its value", { status: [{ value: "DRAFT" }] }, { status: { in: ["DRAFT"] } }],
    ["a relation to many", { medicalSpecialties: [{ value: 1 }, { value: 2 }] }, { medicalSpecialties: { some: { id: { in: [1, 2] } } } }],
    [
      "one selection with its own query goes to the top level",
      { linkedItem: [{ label: "none", query: { linkedItem: { is: null } } }] },
      { linkedItem: { is: null } },
    ],
    ["one plain selection sets the value", { hasDivergence: [{ value: 1, label: "yes" }] }, { hasDivergence: 1 }],
    ["several plain selections add nothing", { hasDivergence: [{ value: 1 }, { value: 0 }] }, {}],
    ["an emptied list adds nothing", { locationId: [] }, {}],
    [
      "several options together",
      { locationId: [{ value: 3 }], status: [{ value: 1, code: "AVAILABLE" }] },
      { locationId: { in: [3] }, status: { in: ["AVAILABLE"] } },
    ],
  ];
  it.each(cases)("%s", (_, selected, expected) => {
    expect(buildWhere(selected, OPTIONS)).toEqual(expected);
  });

  it("a search on the same field replaces the filter", () => {
    const selected = { hasDivergence: [{ value: 1 }], name: [{ value: "kit" }] };
    expect(buildWhere(selected, OPTIONS, buildSearchQuery("  tesoura "))).toEqual({ hasDivergence: 1, name: { contains: "tesoura" } });
  });
});

describe("search query", () => {
  const equalsId: SearchField[] = [
    { fieldName: "id", filterType: "equals" },
    { fieldName: "name", filterType: "contains" },
  ];
  const cases: [string, string, SearchField[] | undefined, object][] = [
    ["empty text: no condition", "   ", undefined, {}],
    ["trimmed, contains on name by default", "  pinça  ", undefined, { name: { contains: "pinça" } }],
    ["digits for equals are a number", " 42 ", equalsId, { id: { equals: 42 } }],
    ["non-numeric text for equals stays text", "A42", equalsId, { id: { equals: "A42" } }],
    [
      "only the first search field reaches the back-end",
      "x",
      [
        { fieldName: "barcode", filterType: "contains" },
        { fieldName: "name", filterType: "contains" },
      ],
      { barcode: { contains: "x" } },
    ],
  ];
  it.each(cases)("%s", (_, term, fields, expected) => {
    expect(buildSearchQuery(term, fields)).toEqual(expected);
  });
});

describe("local search", () => {
  const rows = [
    { id: 1, name: "Pinça Kelly", barcode: "KIT-001" },
    { id: 2, name: "Tesoura", barcode: "ITM-42" },
    { id: 42, name: null, barcode: "" },
  ];
  const cases: [string, string, SearchField[] | undefined, number[]][] = [
    ["empty text returns the list unchanged", "", undefined, [1, 2, 42]],
    ["contains ignores case and blanks", "  pINÇA ", undefined, [1]],
    ["a row without the field never matches contains", "a", undefined, [1, 2]],
    [
      "either search field may match",
      "itm",
      [
        { fieldName: "name", filterType: "contains" },
        { fieldName: "barcode", filterType: "contains" },
      ],
      [2],
    ],
    ["equals is exact", "42", [{ fieldName: "id", filterType: "equals" }], [42]],
    ["equals does not trim", " 42", [{ fieldName: "id", filterType: "equals" }], []],
  ];
  it.each(cases)("%s", (_, term, fields, ids) => {
    expect(applySearchTo(rows, term, fields).map((row) => row.id)).toEqual(ids);
  });
  it("a missing list yields an empty one", () => {
    expect(applySearchTo(undefined, "x")).toEqual([]);
  });
});

describe("paging and view modes", () => {
  it.each([
    [1, 12, 0],
    [3, 12, 24],
    [2, 48, 48],
    [0, 9, 0],
  ])("page %i of %i rows skips %i", (page, size, skip) => {
    expect(pageWindow(page, size)).toEqual({ skip, take: size });
  });
  it("three toggles return to GRID3", () => {
    const seen: ViewMode[] = [ViewMode.GRID3];
    for (let i = 0; i < 3; i += 1) seen.push(nextViewMode(seen[seen.length - 1]));
    expect(seen).toEqual(["GRID3", "GRID2", "TABLE", "GRID3"]);
  });
});
