// The page's GraphQL documents are written as graphql-tag templates; parsing them when their
// modules load cost the page's start-up its parser and the time to run it. This plugin parses
// each template's own text at build time and leaves a call of `documentOf` (src/api/documentOf.ts)
// that joins it with the documents it interpolates (fragments, by name).
import { dirname, relative } from "node:path";
import { parse } from "graphql";
import type { Plugin } from "vite";

const TAG_IMPORT = /^import \{ gql \} from "graphql-tag";$/m;
const TEMPLATE = /\bgql`([^`]*)`/g;
const INTERPOLATION = /\$\{\s*([A-Za-z_$][\w$]*)\s*\}/g;

/** The expression one template becomes: its parsed text and the names it interpolates. */
export function precompileTemplate(template: string): string {
  const names: string[] = [];
  const text = template.replace(INTERPOLATION, (_, name: string) => {
    names.push(name);
    return "";
  });
  if (text.includes("${")) throw new Error("a gql template may interpolate only document names");
  const own = text.trim() === "" ? { kind: "Document", definitions: [] } : parse(text, { noLocation: true });
  return `documentOf(JSON.parse(${JSON.stringify(JSON.stringify(own))}), [${names.join(", ")}])`;
}

/** A module's source with its templates precompiled, or null when it has none. */
export function precompileModule(code: string, file: string): string | null {
  if (!code.includes('"graphql-tag"')) return null;
  if (!TAG_IMPORT.test(code)) throw new Error('graphql-tag is imported other than as `import { gql } from "graphql-tag";`');
  const root = file.slice(0, file.lastIndexOf("/src/"));
  let helper = relative(dirname(file), `${root}/src/api/documentOf`);
  if (!helper.startsWith(".")) helper = `./${helper}`;
  const compiled = code
    .replace(TAG_IMPORT, `import { documentOf } from ${JSON.stringify(helper)};`)
    .replace(TEMPLATE, (_, template: string) => precompileTemplate(template));
  if (/\bgql\b/.test(compiled)) throw new Error("gql is used other than as a template tag");
  return compiled;
}

export function precompileDocuments(): Plugin {
  return {
    name: "precompile-documents",
    enforce: "pre",
    transform(code, id) {
      const file = id.split("?")[0];
      if (!/\/src\/.*\.tsx?$/.test(file) || /\.test\.tsx?$/.test(file)) return null;
      try {
        const compiled = precompileModule(code, file);
        return compiled === null ? null : { code: compiled, map: null };
      } catch (failure) {
        this.error(`${file}: ${failure instanceof Error ? failure.message : String(failure)}`);
      }
    },
  };
}
