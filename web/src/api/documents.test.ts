import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { buildSchema, Kind, parse, print, validate, visit, type DocumentNode, type FragmentDefinitionNode, type SelectionSetNode } from "graphql";
import { describe, expect, it } from "vitest";
import { definedFragmentNames, registeredDocuments } from "./documentRegistry";

const SCHEMA_DIR = join(__dirname, "../../e2e/schema");

/** The fake back-end's schema: every .graphql file of its schema folder, as it loads them. */
function fakeBackendSchema() {
  const sdl = readdirSync(SCHEMA_DIR)
    .filter((name) => name.endsWith(".graphql"))
    .sort()
    .map((name) => readFileSync(join(SCHEMA_DIR, name), "utf8"))
    .join("\n");
  return buildSchema(sdl);
}

function spreadsIn(selectionSet: SelectionSetNode): string[] {
  const names: string[] = [];
  visit(selectionSet, {
    FragmentSpread(node) {
      names.push(node.name.value);
    },
  });
  return names;
}

/** Fragments reached from the operation, directly or through other fragments. */
function reachableFragments(document: DocumentNode): Set<string> {
  const definitions = new Map<string, FragmentDefinitionNode>();
  for (const d of document.definitions) if (d.kind === Kind.FRAGMENT_DEFINITION) definitions.set(d.name.value, d);
  const operation = document.definitions.find((d) => d.kind === Kind.OPERATION_DEFINITION);
  const reached = new Set<string>();
  const queue = operation && "selectionSet" in operation ? spreadsIn(operation.selectionSet) : [];
  while (queue.length > 0) {
    const name = queue.shift()!;
    if (reached.has(name)) continue;
    reached.add(name);
    const definition = definitions.get(name);
    if (definition) queue.push(...spreadsIn(definition.selectionSet));
  }
  return reached;
}

function fragmentDefinitionCounts(document: DocumentNode): Map<string, number> {
  const counts = new Map<string, number>();
  for (const d of document.definitions) {
    if (d.kind === Kind.FRAGMENT_DEFINITION) counts.set(d.name.value, (counts.get(d.name.value) ?? 0) + 1);
  }
  return counts;
}

const documents = registeredDocuments();
const schema = fakeBackendSchema();

/** Null when the document validates, else a report that starts with the operation's name. */
function validationFailure(name: string, origin: string, document: DocumentNode): string | null {
  const problems = validate(schema, document).map((p) => p.message);
  return problems.length === 0 ? null : `operation ${name} (${origin}) does not validate:\n${problems.join("\n")}`;
}

describe("every document against the fake back-end's schema", () => {
  it.each(documents.map((d) => [d.name, d] as const))("%s validates", (name, { document, origin }) => {
    expect(validationFailure(name, origin, document)).toBeNull();
  });

  it("reports a document that does not validate by its operation's name", () => {
    const broken = parse("query BrokenLookup($id: Int) { material(id: $id) { id noSuchField } }");
    expect(validationFailure("BrokenLookup", "test", broken)).toMatch(/^operation BrokenLookup \(test\)[^]*noSuchField/);
  });
});

describe("assembly of each document", () => {
  it.each(documents.map((d) => [d.name, d] as const))("%s: one operation, then each fragment it uses once", (name, { document }) => {
    const [first, ...rest] = document.definitions;
    expect(first?.kind, `${name} must start with its operation`).toBe(Kind.OPERATION_DEFINITION);
    expect(
      rest.every((d) => d.kind === Kind.FRAGMENT_DEFINITION),
      `${name} holds a second operation`,
    ).toBe(true);
    const root = first?.kind === Kind.OPERATION_DEFINITION ? first.selectionSet.selections : [];
    expect(root, `${name} must have exactly one root field`).toHaveLength(1);

    const counts = fragmentDefinitionCounts(document);
    const reached = reachableFragments(document);
    for (const fragment of reached) {
      expect(counts.get(fragment) ?? 0, `${name} carries ${fragment} ${counts.get(fragment) ?? 0} times`).toBe(1);
    }
    expect([...counts.keys()].sort(), `${name} carries fragments it does not use`).toEqual([...reached].sort());
    // The sent text holds each definition once as well.
    const text = print(document);
    for (const fragment of reached) {
      expect(text.split(`fragment ${fragment} on`).length - 1, `${name} text repeats ${fragment}`).toBe(1);
    }
  });

  it("a surgery with its full fields carries the seven fragments beneath it and its own", () => {
    const surgery = documents.find((d) => d.name === "Surgery")!;
    expect([...fragmentDefinitionCounts(surgery.document).keys()].sort()).toEqual([
      "MedicalRecordFields",
      "PatientCommonFields",
      "SurgeryCommonFields",
      "SurgeryFields",
      "SurgeryFullFields",
      "SurgeryWithMaterials",
      "TriageCommonFields",
      "TriageObservationFields",
    ]);
  });

  it("an equipment with batches carries the fragments it spreads twice only once", () => {
    const equipment = documents.find((d) => d.name === "EquipmentWithBatches")!;
    expect(Object.fromEntries(fragmentDefinitionCounts(equipment.document))).toEqual({
      EquipmentFullFields: 1,
      EquipmentCommonFields: 1,
      EquipmentBatchCommonFields: 1,
      MaterialFullFields: 1,
      MaterialCommonFields: 1,
    });
  });

  it("operation names are unique across the page, and every defined fragment is used", () => {
    const names = documents.map((d) => d.name);
    const repeated = names.filter((n, i) => names.indexOf(n) !== i);
    expect(repeated).toEqual([]);
    expect(names).toHaveLength(108);
    expect(documents.filter((d) => d.operation.operation === "mutation")).toHaveLength(39);

    const used = new Set(documents.flatMap((d) => [...reachableFragments(d.document)]));
    expect(definedFragmentNames().filter((f) => !used.has(f))).toEqual([]);
    expect(definedFragmentNames()).toHaveLength(28);
  });
});
