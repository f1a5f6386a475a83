import { describe, expect, it } from "vitest";
import { isMenuAllowed, type MenuRuleInput } from "./menuRules";
import { visibleEntry } from "./menuTree";
import { MENU_DIVIDER, sideMenuEntries, type SideMenuEntry } from "./sideMenuEntries";
import { deviceClassOf } from "./screenClass";

const mods = (...paths: string[]) => paths.map((path) => ({ name: path, path }));

describe("menu rule", () => {
  const cases: [string, MenuRuleInput, boolean][] = [
    ["always shown, even without modules", { path: "/support", isAllowedMenu: true, modules: [] }, true],
    ["no modules: hidden", { path: "/home", modules: [] }, false],
    ["absent modules: hidden", { path: "/home" }, false],
    ["module equals the path", { path: "/home", modules: mods("/home") }, true],
    ["module equals the parent path", { path: "/patient/list", parentPath: "/patient", modules: mods("/patient") }, true],
    ["path beneath a module", { path: "/register/kit", modules: mods("/register") }, true],
    ["a plain prefix is no boundary", { path: "/registers", modules: mods("/register") }, false],
    ["a module beneath the path does not open it by the ordinary rule", { path: "/register", modules: mods("/register/kit") }, false],
    ["a sub-path equals a module", { subPaths: ["/inspection-light", "/inspection-full"], modules: mods("/inspection-full") }, true],
    ["a sub-path beneath a module", { subPaths: ["/equipment/history"], modules: mods("/equipment") }, true],
    ["a sub-path that merely starts like a module", { subPaths: ["/stock-list-light/kits"], modules: mods("/stock-list") }, false],
    ["explicit: module names the entry", { path: "/surgery-center", requireExplicitModule: true, modules: mods("/surgery-center") }, true],
    ["explicit: module beneath the entry", { path: "/equipment", requireExplicitModule: true, modules: mods("/equipment/history") }, true],
    ["explicit: module above the path does not count", { path: "/stock-input/ARSENAL_2", requireExplicitModule: true, modules: mods("/stock-input") }, false],
    ["explicit: module equals a sub-path", { subPaths: ["/surgery-center"], requireExplicitModule: true, modules: mods("/surgery-center") }, true],
    [
      "explicit: module above a sub-path does not count",
      { subPaths: ["/stock-input/ARSENAL_2/SURGERY_CENTER"], requireExplicitModule: true, modules: mods("/stock-input") },
      false,
    ],
  ];
  it.each(cases)("%s", (_, input, expected) => {
    expect(isMenuAllowed(input)).toBe(expected);
  });
});

function visibleTitles(modules: ReturnType<typeof mods>, isWindows = true): string[] {
  const rows = sideMenuEntries({ logout: () => {}, isWindows }).filter((row): row is SideMenuEntry => row !== MENU_DIVIDER);
  const out: string[] = [];
  for (const row of rows) {
    const shown = visibleEntry(row, modules);
    if (!shown) continue;
    out.push(row.title);
    for (const child of shown.children) out.push(`  ${child.entry.title} ${child.address}`);
  }
  return out;
}

const ALWAYS = ["sidebar:myData", "sidebar:configurations", "sidebar:support", "sidebar:logout"];

describe("side menu per profile", () => {
  it("a profile without modules sees only the entries shown always", () => {
    expect(visibleTitles([])).toEqual(ALWAYS);
  });
  it("on Android the configuration entry needs its module", () => {
    expect(visibleTitles([], false)).toEqual(["sidebar:myData", "sidebar:support", "sidebar:logout"]);
    expect(visibleTitles(mods("/configuration"), false)).toEqual(ALWAYS);
  });
  it("only the full inspection", () => {
    expect(visibleTitles(mods("/inspection-full"))).toEqual(["sidebar:inspection:title", "  sidebar:inspection:full /inspection-full", ...ALWAYS]);
  });
  it("a module /register opens the entry and its three sub-entries", () => {
    expect(visibleTitles(mods("/register"))).toEqual([
      "sidebar:register",
      "  sidebar:addKit /register/kit",
      "  sidebar:addItem /register/item",
      "  sidebar:addExternalMaterial /register/external-material",
      ...ALWAYS,
    ]);
  });
  it("patient sub-entries get the entry's address in front", () => {
    expect(visibleTitles(mods("/patient/list"))).toEqual(["sidebar:patient", "  sidebar:history /patient/list", ...ALWAYS]);
  });
  it("the surgery centre needs an explicit module; then its sub-entries follow the ordinary rule", () => {
    expect(visibleTitles(mods("/stock-input"))).toEqual(ALWAYS);
    expect(visibleTitles(mods("/surgery-center"))).toEqual(["sidebar:surgeryCenter:title", "  sidebar:surgeryCenter:receipt /surgery-center", ...ALWAYS]);
  });
});

describe("screen classes", () => {
  it.each([
    [767, 0],
    [768, 1],
    [1023, 1],
    [1024, 2],
    [1279, 2],
    [1280, 3],
  ])("%i px is class %i", (width, device) => {
    expect(deviceClassOf(width)).toBe(device);
  });
});
