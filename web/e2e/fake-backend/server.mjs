// A stand-in for the remote GraphQL back-end: a plain Node server on 127.0.0.1.
// Every request runs through the hand-written schema (all e2e/schema/*.graphql): the document
// is validated, the variables are coerced to their declared input types, and a seeded answer's
// data is served by field resolvers, so it is cut to the selection and checked against the
// result types. Unseeded operations execute with null resolvers. Control endpoints:
// POST /__control/seed, POST /__control/reset, GET /__control/requests.
import { createServer } from "node:http";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { buildSchema, execute, getOperationAST, getVariableValues, parse, validate } from "graphql";

const SCHEMA_DIR = fileURLToPath(new URL("../schema/", import.meta.url));

export function loadSchema(dir = SCHEMA_DIR) {
  const sdl = readdirSync(dir)
    .filter((name) => name.endsWith(".graphql"))
    .sort()
    .map((name) => readFileSync(join(dir, name), "utf8"))
    .join("\n");
  return buildSchema(sdl);
}

/** One error entry as the back-end sends it: the fields at the top level. */
export function errorEntry(message, code = "INTERNAL_SERVER_ERROR", exceptionId = undefined, data = undefined) {
  return { message, code, ...(exceptionId ? { exceptionId } : {}), ...(data ? { data } : {}) };
}

const CORS_HEADERS = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Methods": "POST, GET, OPTIONS",
  "Access-Control-Allow-Headers": "Content-Type, Accept, Authorization",
  "Access-Control-Max-Age": "600",
};

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    req.on("error", reject);
  });
}

function send(res, status, body, contentType = "application/json") {
  res.writeHead(status, { ...CORS_HEADERS, "Content-Type": contentType });
  res.end(typeof body === "string" ? body : JSON.stringify(body));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/**
 * Serves a seeded value: the member named by the response key (an alias) or else by the
 * field's name; a function member is called with the field's arguments.
 */
function seededField(source, args, context, info) {
  if (source === null || typeof source !== "object") return undefined;
  const key = info.path.key;
  const value = Object.hasOwn(source, key) ? source[key] : source[info.fieldName];
  return typeof value === "function" ? value(args, context, info) : value;
}

/**
 * Starts a fake back-end. Seeds per operation name are either canned answers
 * `{ data?, errors?, status?, body?, delayMs? }` (a list is answered in turn, the last
 * one repeating) or, in-process, a resolver `(request) => answer`.
 */
export async function startFakeBackend({ port = 0, schema = loadSchema() } = {}) {
  const seeds = new Map();
  const requests = [];

  async function answerGraphql(req, res) {
    const text = await readBody(req);
    let body;
    try {
      body = JSON.parse(text);
    } catch {
      return send(res, 400, { errors: [errorEntry("Body is not JSON", "BAD_REQUEST")] });
    }
    const entry = {
      operationName: body.operationName ?? null,
      query: body.query,
      variables: body.variables ?? {},
      source: body.variables?.source,
      authorization: req.headers.authorization ?? null,
      headers: { ...req.headers },
      valid: false,
      at: Date.now(),
    };
    requests.push(entry);
    let document;
    try {
      document = parse(body.query ?? "");
    } catch (error) {
      return send(res, 200, { errors: [errorEntry(error.message, "GRAPHQL_PARSE_FAILED")] });
    }
    const problems = validate(schema, document);
    if (problems.length > 0) {
      entry.validationErrors = problems.map((p) => p.message);
      return send(res, 200, { errors: problems.map((p) => errorEntry(p.message, "GRAPHQL_VALIDATION_FAILED")) });
    }
    const operation = getOperationAST(document, body.operationName ?? undefined);
    if (!operation) {
      entry.validationErrors = ["the document names no single operation to run"];
      return send(res, 200, { errors: [errorEntry(entry.validationErrors[0], "GRAPHQL_VALIDATION_FAILED")] });
    }
    entry.operationName = operation.name?.value ?? entry.operationName;
    // Variables are checked before any seed is looked at: a wrong input member fails the
    // request as the real back-end would, whatever the test seeded.
    const coerced = getVariableValues(schema, operation.variableDefinitions ?? [], body.variables ?? {}, { maxErrors: 50 });
    if (coerced.errors) {
      entry.variableErrors = coerced.errors.map((e) => e.message);
      return send(res, 200, { errors: coerced.errors.map((e) => errorEntry(e.message, "BAD_USER_INPUT")) });
    }
    entry.valid = true;

    const answer = await seededAnswer(entry);
    if (answer?.delayMs) await sleep(answer.delayMs);
    if (answer?.body !== undefined) return send(res, answer.status ?? 200, answer.body, answer.contentType);

    const payload = {};
    if (answer?.errors && !("data" in answer)) payload.errors = answer.errors;
    else {
      const result = await execute({
        schema,
        document,
        operationName: operation.name?.value,
        variableValues: body.variables ?? {},
        rootValue: answer?.data ?? undefined,
        fieldResolver: seededField,
      });
      if (result.errors && answer) entry.seedErrors = result.errors.map((e) => `${e.path?.join(".") ?? ""}: ${e.message}`);
      payload.data = answer && answer.data === null ? null : (result.data ?? null);
      const errors = [...(answer?.errors ?? []), ...(result.errors ?? []).map((e) => errorEntry(e.message))];
      if (errors.length > 0) payload.errors = errors;
    }
    // Recorded as the page reads it: plain JSON, not the executor's null-prototype objects.
    entry.response = JSON.parse(JSON.stringify(payload));
    return send(res, answer?.status ?? 200, payload);
  }

  async function seededAnswer(entry) {
    const seed = seeds.get(entry.operationName);
    if (typeof seed === "function") return seed(entry);
    if (Array.isArray(seed)) return seed.length > 1 ? seed.shift() : seed[0];
    return seed;
  }

  async function control(req, res, path) {
    if (path === "/__control/reset") {
      seeds.clear();
      requests.length = 0;
      return send(res, 200, { ok: true });
    }
    if (path === "/__control/seed") {
      const { operation, answer } = JSON.parse((await readBody(req)) || "{}");
      seeds.set(operation, answer);
      return send(res, 200, { ok: true });
    }
    if (path === "/__control/requests") return send(res, 200, requests);
    return send(res, 404, { error: "unknown control path" });
  }

  const server = createServer((req, res) => {
    const path = new URL(req.url ?? "/", "http://127.0.0.1").pathname;
    if (req.method === "OPTIONS") {
      res.writeHead(204, CORS_HEADERS);
      return res.end();
    }
    const handler = path.startsWith("/__control/") ? control(req, res, path) : path === "/graphql" && req.method === "POST" ? answerGraphql(req, res) : null;
    if (!handler) return send(res, 404, { error: "not found" });
    handler.catch((error) => send(res, 500, { errors: [errorEntry(String(error?.message ?? error))] }));
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(null)));
  const address = /** @type {import("node:net").AddressInfo} */ (server.address());
  const url = `http://127.0.0.1:${address.port}`;

  return {
    url,
    /** Seeds one operation with a canned answer, a list of answers, or a resolver. */
    seed(operation, answer) {
      seeds.set(operation, answer);
    },
    reset() {
      seeds.clear();
      requests.length = 0;
    },
    /** Recorded requests, optionally of one operation. */
    requests(operation) {
      return operation ? requests.filter((r) => r.operationName === operation) : [...requests];
    },
    /** Requests the schema refused: a document or variables that do not fit it. */
    invalidRequests() {
      return requests.filter((r) => !r.valid);
    },
    /** Requests whose seeded data did not fit the result types (a missing non-null field, an unknown enum value). */
    seedMismatches() {
      return requests.filter((r) => r.seedErrors);
    },
    close() {
      server.closeAllConnections?.();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}

// Run on its own: `node e2e/fake-backend/server.mjs [port]`.
if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const backend = await startFakeBackend({ port: Number(process.argv[2] ?? 4000) });
  console.log(`fake back-end on ${backend.url}/graphql`);
}
