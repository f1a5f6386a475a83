import { describe, expect, it } from "vitest";
import { print, type DocumentNode } from "graphql";
import { gql } from "graphql-tag";
import { precompileModule, precompileTemplate } from "../../scripts/precompileDocuments";
import { documentOf } from "./documentOf";

/** Runs a precompiled template with the documents it names in scope. */
function evaluate(template: string, scope: Record<string, DocumentNode> = {}): DocumentNode {
  const run = new Function("documentOf", ...Object.keys(scope), `return ${precompileTemplate(template)};`) as (...args: unknown[]) => DocumentNode;
  return run(documentOf, ...Object.values(scope));
}

const USER = `
  fragment UserFields on User {
    id
    name
  }
`;
const PROFILE = `
  fragment ProfileFields on User {
    ...UserFields
    photo
  }
`;

describe("documents precompiled at build time read as graphql-tag parses them", () => {
  const USER_FIELDS = gql(USER);
  const PROFILE_FIELDS = gql`
    ${PROFILE}
    ${USER_FIELDS}
  `;
  const scope = { USER_FIELDS: evaluate(USER), PROFILE_FIELDS: evaluate(`${PROFILE}\${USER_FIELDS}`, { USER_FIELDS: evaluate(USER) }) };

  it.each([
    [
      "a plain query",
      "query Configs { configs }",
      () => gql`
        query Configs {
          configs
        }
      `,
    ],
    [
      "a query with a fragment",
      "query Me { me { ...UserFields } } ${USER_FIELDS}",
      () => gql`
        query Me {
          me {
            ...UserFields
          }
        }
        ${USER_FIELDS}
      `,
    ],
    [
      "a fragment reached twice is sent once",
      "query Me { me { ...ProfileFields ...UserFields } } ${PROFILE_FIELDS} ${USER_FIELDS}",
      () => gql`
        query Me {
          me {
            ...ProfileFields
            ...UserFields
          }
        }
        ${PROFILE_FIELDS}
        ${USER_FIELDS}
      `,
    ],
    ["a template of interpolations only", "${PROFILE_FIELDS}", () => PROFILE_FIELDS],
  ])("%s", (_, template, runtime) => {
    expect(print(evaluate(template, scope))).toBe(print(runtime()));
  });

  it("refuses an interpolation that is not a document's name and a template that does not parse", () => {
    expect(() => precompileTemplate("query A { a(id: ${1 + 1}) }")).toThrow(/only document names/);
    expect(() => precompileTemplate("query A { a ")).toThrow();
  });

  it("rewrites a module's import and templates, and only modules that use the tag", () => {
    const source = 'import { gql } from "graphql-tag";\nexport const A = gql`query A { a }`;\n';
    const compiled = precompileModule(source, "/web/src/api/users/documents.ts") ?? "";
    expect(compiled).toContain('import { documentOf } from "../documentOf";');
    expect(compiled).not.toMatch(/graphql-tag|gql`/);
    expect(precompileModule("export const B = 1;\n", "/web/src/api/b.ts")).toBeNull();
    expect(() => precompileModule('import { gql } from "graphql-tag";\nconst C = gql("query C { c }");\n', "/web/src/api/c.ts")).toThrow(/template tag/);
    expect(() => precompileModule('import { gql, disableFragmentWarnings } from "graphql-tag";\n', "/web/src/api/d.ts")).toThrow(/imported other than/);
  });
});
