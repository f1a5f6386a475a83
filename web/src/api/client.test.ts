import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { gql } from "graphql-tag";
import { ClientError } from "graphql-request";
import { gqlRequest, graphqlUrl, toApiError, unwrapFirstField, withSource } from "./client";

const PING = gql`
  query Ping($id: Int) {
    ping(id: $id) {
      ...PingFields
    }
  }
  fragment PingFields on Ping {
    id
  }
`;

function reply(body: unknown, status = 200, contentType = "application/json") {
  return new Response(typeof body === "string" ? body : JSON.stringify(body), { status, headers: { "Content-Type": contentType } });
}

let fetchMock: ReturnType<typeof vi.fn>;
beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  fetchMock = vi.fn();
  vi.stubGlobal("fetch", fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

function sent() {
  const [url, init] = fetchMock.mock.calls[0] as [URL | string, RequestInit];
  return { url: String(url), init, headers: new Headers(init.headers), body: JSON.parse(String(init.body)) };
}

async function failureOf(promise: Promise<unknown>) {
  try {
    await promise;
  } catch (failure) {
    return failure;
  }
  throw new Error("expected a failure");
}

describe("address rule", () => {
  it.each([
    ["http://host:4000", "http://host:4000/graphql"],
    ["http://host:4000/", "http://host:4000/graphql"],
    ["http://host//api///v1//", "http://host/api/v1/graphql"],
    ["https://host/api", "https://host/api/graphql"],
  ])("%s → %s", (base, expected) => {
    expect(graphqlUrl(base)).toBe(expected);
  });
});

describe("source variable", () => {
  it.each([
    [{ name: "TOTEM-1" }, undefined, { source: "TOTEM-1" }],
    [{ name: "TOTEM-1" }, { id: 3, source: "mine" }, { id: 3, source: "TOTEM-1" }],
    [{}, undefined, {}],
    [{}, { source: "mine" }, {}],
  ])("stored %j with %j gives %j", (stored, variables, expected) => {
    localStorage.setItem("totem_config", JSON.stringify(stored));
    expect(withSource(variables)).toEqual(expected);
  });
});

describe("request envelope", () => {
  it("posts the document, variables and operation name with the exact headers", async () => {
    localStorage.setItem("totem_config", JSON.stringify({ serverAddress: "http://back:9//" }));
    sessionStorage.setItem("authUser", JSON.stringify({ accessToken: "tok-1", user: { name: "A" } }));
    fetchMock.mockResolvedValue(reply({ data: { ping: { id: 1 } } }));
    await expect(gqlRequest(PING, { id: 1 })).resolves.toEqual({ ping: { id: 1 } });
    const { url, init, headers, body } = sent();
    expect(url).toBe("http://back:9/graphql");
    expect(init.method).toBe("POST");
    expect(headers.get("content-type")).toBe("application/json");
    expect(headers.get("accept")).toBe("application/graphql-response+json, application/json");
    expect(headers.get("authorization")).toBe("Bearer tok-1");
    expect(body.operationName).toBe("Ping");
    expect(body.variables).toEqual({ id: 1 });
    expect(body.query).toContain("fragment PingFields on Ping");
  });

  it.each([
    ["no user stored", null],
    ["a user without a token", JSON.stringify({ user: { name: "A" } })],
  ])("sends no Authorization header with %s", async (_, stored) => {
    if (stored) sessionStorage.setItem("authUser", stored);
    fetchMock.mockResolvedValue(reply({ data: { ping: null } }));
    await gqlRequest(PING, {}, "http://explicit");
    expect(sent().headers.has("authorization")).toBe(false);
    expect(sent().url).toBe("http://explicit/graphql");
  });

  it("refuses to send without a server address", async () => {
    const failure = await failureOf(gqlRequest(PING));
    expect(failure).toBeInstanceOf(TypeError);
    expect((failure as Error).message).toBe("SERVER_ADDRESS variable must be defined!");
    expect(fetchMock).not.toHaveBeenCalled();
    expect(toApiError(failure)).toMatchObject({ message: "Unknown error", code: "UNKNOWN_ERROR", data: {} });
  });
});

describe("ApiError mapping", () => {
  const base = "http://back";
  it.each([
    [
      "2xx with errors: the first entry's top-level fields",
      reply({ errors: [{ message: "Bad", code: "E_BAD", exceptionId: "ex-9", data: { field: "x" } }, { message: "second" }] }),
      { message: "Bad", code: "E_BAD", exceptionId: "ex-9", data: { field: "x" }, status: 200 },
    ],
    [
      "2xx with data and errors: the error wins",
      reply({ data: { ping: { id: 1 } }, errors: [{ message: "Partial" }] }),
      { message: "Partial", code: "UNKNOWN_ERROR", data: {}, status: 200 },
    ],
    [
      "fields under extensions are not read",
      reply({ errors: [{ message: "M", extensions: { code: "EXT", exceptionId: "no" } }] }),
      { message: "M", code: "UNKNOWN_ERROR", status: 200 },
    ],
    [
      "an HTTP error status: defaults with the status",
      reply({ errors: [{ message: "should not be read", code: "X" }] }, 503),
      { message: "Unknown error", code: "UNKNOWN_ERROR", status: 503, data: {} },
    ],
    ["a reply that is not JSON", reply("<html>oops</html>", 200, "text/html"), { message: "Unknown error", code: "UNKNOWN_ERROR" }],
  ])("%s", async (_, response, expected) => {
    fetchMock.mockResolvedValue(response);
    const error = toApiError(await failureOf(gqlRequest(PING, {}, base)));
    expect(error).toMatchObject(expected);
    if (!("exceptionId" in expected)) expect(error.exceptionId).toBeUndefined();
    if (!("status" in expected)) expect("status" in error).toBe(false);
    expect(error.error).toBeDefined();
  });

  it("a network failure gives the defaults without status", async () => {
    fetchMock.mockRejectedValue(new TypeError("Failed to fetch"));
    const error = toApiError(await failureOf(gqlRequest(PING, {}, base)));
    expect(error).toEqual({ message: "Unknown error", code: "UNKNOWN_ERROR", data: {}, error: expect.any(TypeError) });
    expect("status" in error).toBe(false);
  });

  it("a ClientError without an entry keeps the defaults", () => {
    const failure = new ClientError({ status: 200, headers: new Headers(), body: "" } as never, { query: "" });
    expect(toApiError(failure)).toMatchObject({ message: "Unknown error", code: "UNKNOWN_ERROR", status: 200 });
  });
});

describe("unwrapFirstField", () => {
  it.each([
    [{ ping: { id: 1 } }, { id: 1 }],
    [{ ping: null }, null],
    [{}, undefined],
  ])("%j → %j", (data, expected) => {
    expect(unwrapFirstField(data)).toEqual(expected);
  });

  it.each([null, undefined])("raises for %j data", (data) => {
    expect(() => unwrapFirstField(data)).toThrow("Invalid response format");
  });
});
