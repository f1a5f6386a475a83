// A stand-in for the remote GraphQL back-end: a plain Node server on 127.0.0.1.
// It validates every document against the hand-written schema (all e2e/schema/*.graphql),
// records every request, answers seeded operations and executes the rest with null
// resolvers. Control endpoints: POST /__control/seed, POST /__control/reset,
// GET /__control/requests.
import { createServer } from "node:http";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { buildSchema, execute, getOperationAST, parse, validate } from "graphql";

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
    entry.valid = true;
    entry.operationName = operation?.name?.value ?? entry.operationName;

    const seed = seeds.get(entry.operationName);
    let answer;
    if (typeof seed === "function") answer = await seed(entry);
    else if (Array.isArray(seed)) answer = seed.length > 1 ? seed.shift() : seed[0];
    else answer = seed;

    if (answer?.delayMs) await sleep(answer.delayMs);
    if (answer) {
      if (answer.body !== undefined) return send(res, answer.status ?? 200, answer.body, answer.contentType);
      const payload = {};
      if ("data" in answer) payload.data = answer.data;
      if (answer.errors) payload.errors = answer.errors;
      return send(res, answer.status ?? 200, payload);
    }
    const result = await execute({ schema, document, variableValues: body.variables ?? {}, operationName: body.operationName });
    return send(res, 200, result);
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
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  const address = server.address();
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
    invalidRequests() {
      return requests.filter((r) => !r.valid);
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
