// Imports run one way: app/ composes features/; features/ use ui/ and api/; those reach app/ only
// through its shared set (configuration, translation, session, the native bridge).
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const SRC = resolve(dirname(fileURLToPath(import.meta.url)), "..");

/** What ui/ and api/ may take from app/. */
const APP_SHARED = ["app/config/", "app/i18n/", "app/session/", "app/native.ts"];

type Area = { kind: "feature"; name: string } | { kind: "ui" | "api" | "app-shared" | "app" | "other" };

function areaOf(path: string): Area {
  const [top, second] = path.split("/");
  if (top === "features") return { kind: "feature", name: second };
  if (top === "ui" || top === "api") return { kind: top };
  if (APP_SHARED.some((shared) => path.startsWith(shared))) return { kind: "app-shared" };
  if (top === "app") return { kind: "app" };
  return { kind: "other" };
}

/** Why an import from one source file (path under src/) of another is refused, or null when it is allowed. */
export function importRefusal(from: string, to: string): string | null {
  const source = areaOf(from);
  const target = areaOf(to);
  if (source.kind === "feature" && target.kind === "feature" && source.name !== target.name) {
    return `the feature "${source.name}" imports the feature "${target.name}"`;
  }
  if (target.kind === "feature" && source.kind !== "feature" && source.kind !== "app" && source.kind !== "other") {
    return `${source.kind === "app-shared" ? "app/'s shared set" : `${source.kind}/`} imports a feature`;
  }
  if (source.kind === "api" && target.kind === "ui") return "api/ imports ui/";
  if (source.kind === "app-shared" && target.kind === "ui") return "app/'s shared set imports ui/";
  if ((source.kind === "ui" || source.kind === "api" || source.kind === "app-shared") && target.kind === "app") {
    return `${source.kind === "app-shared" ? "app/'s shared set" : `${source.kind}/`} reaches app/ outside configuration, translation, session and the bridge`;
  }
  return null;
}

const SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(\s*|^\s*import\s*)["'](\.{1,2}\/[^"']+)["']/gm;
const EXTENSIONS = ["", ".ts", ".tsx", "/index.ts", "/index.tsx"];

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(name) ? [path] : [];
  });
}

function resolveImport(file: string, specifier: string): string | null {
  const base = resolve(dirname(file), specifier);
  for (const extension of EXTENSIONS) {
    const candidate = base + extension;
    try {
      if (statSync(candidate).isFile()) return candidate;
    } catch {
      // not this form of the path
    }
  }
  return null;
}

/** Every relative import between source files, as paths under src/. */
function importGraph(): { from: string; to: string }[] {
  return sourceFiles(SRC).flatMap((file) => {
    const text = readFileSync(file, "utf8");
    return [...text.matchAll(SPECIFIER)].flatMap((match) => {
      const target = resolveImport(file, match[1]);
      return target ? [{ from: relative(SRC, file), to: relative(SRC, target) }] : [];
    });
  });
}

describe("import direction", () => {
  it.each([
    ["features/home/HomeScreen.tsx", "features/sign-in/login/LoginScreen.tsx", 'the feature "home" imports the feature "sign-in"'],
    ["features/sign-in/login/LoginScreen.tsx", "features/sign-in/face/faceRules.ts", null],
    ["features/home/HomeScreen.tsx", "ui/shell/TouchTerminalBadge.tsx", null],
    ["features/home/HomeScreen.tsx", "api/client.ts", null],
    ["features/home/HomeScreen.tsx", "app/i18n/t.ts", null],
    ["ui/shell/MenuCard.tsx", "features/home/homeMenus.ts", "ui/ imports a feature"],
    ["api/client.ts", "features/sign-in/routes.tsx", "api/ imports a feature"],
    ["api/client.ts", "ui/lists/filterQuery.ts", "api/ imports ui/"],
    ["app/session/SessionProvider.tsx", "features/home/routes.tsx", "app/'s shared set imports a feature"],
    ["app/i18n/t.ts", "ui/helpers/text.ts", "app/'s shared set imports ui/"],
    ["ui/lists/Paginator.tsx", "app/router.tsx", "ui/ reaches app/ outside configuration, translation, session and the bridge"],
    ["api/client.ts", "app/theme.ts", "api/ reaches app/ outside configuration, translation, session and the bridge"],
    ["ui/lists/Paginator.tsx", "app/i18n/t.ts", null],
    ["ui/shell/useAppVersion.ts", "app/native.ts", null],
    ["api/client.ts", "app/session/authStorage.ts", null],
    ["ui/form/TextField.tsx", "app/config/totemConfigStore.ts", null],
    ["app/router.tsx", "features/home/routes.tsx", null],
    ["app/AppRoot.tsx", "ui/shell/NotFoundPage.tsx", null],
  ])("%s → %s", (from, to, refusal) => {
    expect(importRefusal(from, to)).toBe(refusal);
  });

  it("holds for every import of the page's sources", () => {
    const graph = importGraph();
    expect(graph.length).toBeGreaterThan(100);
    const refused = graph.flatMap(({ from, to }) => {
      const reason = importRefusal(from, to);
      return reason ? [`${from} → ${to}: ${reason}`] : [];
    });
    expect(refused).toEqual([]);
  });
});
