import type { DefinitionNode, DocumentNode } from "graphql";

/**
 * What a `gql` template becomes at build time (scripts/precompileDocuments.ts): its own
 * definitions, parsed then, followed by those of the documents it interpolates, each
 * fragment once, as graphql-tag would have parsed them when the page loaded.
 */
export function documentOf(own: DocumentNode, interpolated: readonly DocumentNode[] = []): DocumentNode {
  const definitions: DefinitionNode[] = [...own.definitions];
  const fragments = new Set(definitions.flatMap((definition) => (definition.kind === "FragmentDefinition" ? [definition.name.value] : [])));
  for (const document of interpolated) {
    for (const definition of document.definitions) {
      if (definition.kind === "FragmentDefinition") {
        if (fragments.has(definition.name.value)) continue;
        fragments.add(definition.name.value);
      }
      definitions.push(definition);
    }
  }
  return { kind: own.kind, definitions };
}
