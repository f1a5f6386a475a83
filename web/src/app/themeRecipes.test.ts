// @vitest-environment node
// The theme carries only the recipes of the Chakra components the page uses. This walks every
// Chakra component the page (and the Chakra-based libraries it uses) imports, through the
// component's own modules, and collects the recipe keys they look up: each one Chakra has a
// recipe for must be in the theme, or the component would draw unstyled.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { CHAKRA_RECIPES, CHAKRA_SLOT_RECIPES } from "./themeRecipes";

const require = createRequire(import.meta.url);
const chakraDir = join(dirname(require.resolve("@chakra-ui/react/package.json")), "dist", "esm");
const src = fileURLToPath(new URL("..", import.meta.url));

function filesUnder(dir: string, pattern: RegExp): string[] {
  return readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && pattern.test(entry.name))
    .map((entry) => join(entry.parentPath, entry.name));
}

/** Names a source file imports from "@chakra-ui/react". */
function chakraImports(text: string): string[] {
  const names: string[] = [];
  for (const match of text.matchAll(/import\s+(?:type\s+)?\{([^}]*)\}\s+from\s+["']@chakra-ui\/react["']/g)) {
    for (const part of match[1].split(",")) {
      const name = part
        .trim()
        .replace(/^type\s+/, "")
        .split(/\s+as\s+/)[0];
      if (name) names.push(name);
    }
  }
  return names;
}

/** Chakra's exported name to the module that defines it. */
function chakraExports(): Map<string, string> {
  const index = readFileSync(join(chakraDir, "index.js"), "utf8");
  const modules = new Map<string, string>();
  // Namespaces (Dialog, Table…) are imported under an alias, then exported under their name.
  const aliases = new Map([...index.matchAll(/import \* as ([\w$]+) from '([^']+)'/g)].map((match) => [match[1], resolve(chakraDir, match[2])]));
  for (const match of index.matchAll(/export \{([^}]*)\};/g)) {
    for (const part of match[1].split(",")) {
      const [alias, name] = part.trim().split(/\s+as\s+/);
      if (aliases.has(alias)) modules.set(name ?? alias, aliases.get(alias)!);
    }
  }
  for (const match of index.matchAll(/export \{([^}]*)\} from '([^']+)'/g)) {
    for (const part of match[1].split(","))
      modules.set(
        part
          .trim()
          .split(/\s+as\s+/)
          .at(-1)!,
        resolve(chakraDir, match[2]),
      );
  }
  return modules;
}

/** Recipe keys looked up by a component module and the component modules it imports. */
function recipeKeys(entry: string, keys = new Set<string>(), seen = new Set<string>()): Set<string> {
  if (seen.has(entry) || !entry.includes(`${chakraDir}/components/`)) return keys;
  seen.add(entry);
  const text = readFileSync(entry, "utf8");
  for (const match of text.matchAll(/(?:create(?:Slot)?RecipeContext|use(?:Slot)?Recipe)\(\s*\{\s*key:\s*"(\w+)"/g)) keys.add(match[1]);
  for (const match of text.matchAll(/from '(\.[^']+)'/g)) recipeKeys(resolve(dirname(entry), match[1]), keys, seen);
  return keys;
}

describe("the theme's recipes", () => {
  it("hold every recipe a Chakra component in use looks up", async () => {
    const sources = [
      ...filesUnder(src, /\.tsx?$/).filter((file) => !/\.test\.tsx?$/.test(file)),
      ...filesUnder(join(dirname(require.resolve("@chakra-ui/charts/package.json")), "dist", "esm"), /\.js$/),
      ...filesUnder(dirname(require.resolve("@choc-ui/chakra-autocomplete")), /\.m?js$/),
    ];
    const used = new Set(sources.flatMap((file) => chakraImports(readFileSync(file, "utf8"))));
    const modules = chakraExports();
    const keys = new Set<string>();
    for (const name of used) {
      const module = modules.get(name);
      if (module) recipeKeys(module, keys);
    }
    const { recipes, slotRecipes } = await import("@chakra-ui/react/theme");
    const chakraHas = new Set([...Object.keys(recipes), ...Object.keys(slotRecipes)]);
    const ours = new Set([...Object.keys(CHAKRA_RECIPES), ...Object.keys(CHAKRA_SLOT_RECIPES)]);
    expect(keys.has("button") && keys.has("dialog"), "the walk finds the components").toBe(true);
    expect([...keys].filter((key) => chakraHas.has(key) && !ours.has(key)).sort()).toEqual([]);
  });
});
