/**
 * Every operation document the page holds, found by walking the documents modules. Used by the
 * contract tests and by nothing at run time.
 */
import type { DocumentNode, OperationDefinitionNode } from "graphql";
import * as sessionDocuments from "./session/sessionDocuments";

export interface RegisteredDocument {
  /** The operation's name. */
  name: string;
  /** The module and export it comes from, e.g. "surgery/documents.ts#SURGERY". */
  origin: string;
  document: DocumentNode;
  operation: OperationDefinitionNode;
}

const modules: Record<string, Record<string, unknown>> = {
  ...import.meta.glob<Record<string, unknown>>("./*/documents.ts", { eager: true }),
  "../app/session/sessionDocuments.ts": sessionDocuments,
};

function isDocument(value: unknown): value is DocumentNode {
  return typeof value === "object" && value !== null && (value as DocumentNode).kind === "Document";
}

export function registeredDocuments(): RegisteredDocument[] {
  const found: RegisteredDocument[] = [];
  for (const [file, exports] of Object.entries(modules)) {
    for (const [exportName, value] of Object.entries(exports)) {
      if (!isDocument(value)) continue;
      const operation = value.definitions.find((d): d is OperationDefinitionNode => d.kind === "OperationDefinition");
      if (!operation) continue;
      found.push({
        name: operation.name?.value ?? "(anonymous)",
        origin: `${file.replace(/^\.\//, "")}#${exportName}`,
        document: value,
        operation,
      });
    }
  }
  return found.sort((a, b) => a.name.localeCompare(b.name));
}

const fragmentModules = import.meta.glob<Record<string, unknown>>("./fragments/*.ts", { eager: true });

/** Names of the fragments the page defines, each once. */
export function definedFragmentNames(): string[] {
  const names = new Set<string>();
  for (const exports of Object.values(fragmentModules)) {
    for (const value of Object.values(exports)) {
      if (!isDocument(value)) continue;
      const [own] = value.definitions;
      if (own?.kind === "FragmentDefinition") names.add(own.name.value);
    }
  }
  return [...names].sort();
}
