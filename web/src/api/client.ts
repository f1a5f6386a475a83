/**
 * The GraphQL client layer: every back-end call of the page goes through here.
 *
 * - `gqlRequest` sends one request and resolves to the reply's whole `data`.
 * - `useGqlQuery`, `useGqlMutation` and `useGqlRealtimeQuery` bind a document to the
 *   page's one query cache; they add `source` (the kiosk name), unwrap the root field
 *   and raise every failure as an `ApiError`.
 *
 * A per-operation hook is a one-liner over these, for example:
 *   export const useMaterials = (variables?: Variables, options?: GqlQueryOptions<Material[]>) =>
 *     useGqlQuery<Material[]>(MATERIALS, variables, options);
 *   export const useTotemLogin = (options?: GqlMutationOptions<AuthUser>) =>
 *     useGqlMutation<AuthUser>(TOTEM_LOGIN, options);
 */
import type { DocumentNode } from "graphql";
import { useCallback, useEffect, useRef } from "react";
import {
  MutationCache,
  QueryCache,
  QueryClient,
  useMutation,
  useQuery,
  type UseMutationOptions,
  type UseMutationResult,
  type UseQueryOptions,
  type UseQueryResult,
} from "@tanstack/react-query";
import { getTotemConfigValue } from "../app/config/totemConfigStore";
import { getAccessToken } from "../app/session/authStorage";
import { needsDefaultFailure, reportUnhandledFailure, type FailureMeta } from "./requestFailures";

/** Variables of one request; `source` is added by the hooks. */
export type Variables = Record<string, unknown>;

/** The one error record every failed back-end request becomes in a hook. */
export interface ApiError {
  exceptionId?: string;
  message: string;
  code: string;
  data: Record<string, unknown>;
  /** HTTP status, when the failure carries the server's reply. */
  status?: number;
  /** The failure as it was raised. */
  error: unknown;
}

export const UNKNOWN_ERROR_MESSAGE = "Unknown error";
export const UNKNOWN_ERROR_CODE = "UNKNOWN_ERROR";
export const REALTIME_INTERVAL_MS = 3000;

/**
 * What of a failure may travel with a new ticket or reach the console: never the raw
 * failure, which holds the request and its variables (passwords, photos, patients).
 */
export function reportableError(error: Partial<ApiError> | null | undefined) {
  if (!error) return undefined;
  const { exceptionId, message, code, data, status } = error;
  return { exceptionId, message, code, data, status };
}

/** The name of a document's operation, for the console. */
function operationName(key: readonly unknown[] | undefined): string {
  const document = key?.[0] as DocumentNode | undefined;
  const operation = document?.definitions?.find((definition) => definition.kind === "OperationDefinition");
  return (operation && "name" in operation && operation.name?.value) || "request";
}

/**
 * The page's one query cache, with the library's default options. Every failed request writes
 * one console line; a failed write whose screen shows nothing of it goes to the app's failure dialog.
 */
export const QUERY_CLIENT = new QueryClient({
  queryCache: new QueryCache({
    onError: (error, query) => console.error(`${operationName(query.queryKey)} failed:`, reportableError(error as unknown as ApiError)),
  }),
  mutationCache: new MutationCache({
    onError: (error, _variables, _context, mutation) => {
      console.error(`${operationName(mutation.options.mutationKey)} failed:`, reportableError(error as unknown as ApiError));
      if (needsDefaultFailure(mutation.meta as FailureMeta | undefined, !!mutation.options.onError)) reportUnhandledFailure(error as unknown as ApiError);
    },
  }),
});

/** `<base>/graphql` with every run of "/" collapsed, except the one after "scheme:". */
export function graphqlUrl(base: string): string {
  return `${base}/graphql`.replace(/(?<!:)\/{2,}/g, "/");
}

/** Copy of the variables with `source` set to the kiosk name (absent when none is stored). */
export function withSource(variables?: Variables): Variables {
  const copy: Variables = { ...(variables ?? {}) };
  const name = getTotemConfigValue("name");
  if (name === undefined) delete copy.source;
  else copy.source = name;
  return copy;
}

let transport: Promise<typeof import("./transport")> | undefined;

/** The request library, fetched once; the first request waits for it, the login screen does not. */
export function loadTransport(): Promise<typeof import("./transport")> {
  transport ??= import("./transport").catch((failure: unknown) => {
    transport = undefined;
    throw failure;
  });
  return transport;
}

/** Sends one request and resolves to the reply's whole `data` object. Adds nothing to the variables. */
export async function gqlRequest<TData = Record<string, unknown>>(document: DocumentNode, variables?: Variables, serverAddress?: string): Promise<TData> {
  const base = serverAddress || getTotemConfigValue("serverAddress");
  if (!base) throw new TypeError("SERVER_ADDRESS variable must be defined!");
  const headers: Record<string, string> = { "Content-Type": "application/json" };
  const token = getAccessToken();
  if (token) headers.Authorization = `Bearer ${token}`;
  const { request } = await loadTransport();
  return request<TData>({ url: graphqlUrl(base), document, variables, requestHeaders: headers });
}

/** The value of the first member of `data` (every document has one root field). */
export function unwrapFirstField<T>(data: unknown): T {
  if (data === null || data === undefined || typeof data !== "object") {
    throw new Error("Invalid response format");
  }
  const first = Object.keys(data)[0];
  return (first === undefined ? undefined : (data as Record<string, unknown>)[first]) as T;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

/** graphql-request's `ClientError` (a reply that carries errors or a failed status), known by its members: the class loads with the first request. */
function isClientError(failure: unknown): failure is Error & { response: { status?: number; errors?: unknown[] }; request: unknown } {
  return failure instanceof Error && isObject((failure as { response?: unknown }).response) && isObject((failure as { request?: unknown }).request);
}

/** The `ApiError` of any failure; only a 2xx reply's first error entry is read. */
export function toApiError(failure: unknown): ApiError {
  const result: ApiError = {
    message: UNKNOWN_ERROR_MESSAGE,
    code: UNKNOWN_ERROR_CODE,
    data: {},
    error: failure,
  };
  if (!isClientError(failure)) return result;
  const status = failure.response?.status;
  if (typeof status === "number") result.status = status;
  const ok = typeof status === "number" && status >= 200 && status < 300;
  const entry: unknown = ok ? failure.response.errors?.[0] : undefined;
  if (!isObject(entry)) return result;
  if (typeof entry.exceptionId === "string") result.exceptionId = entry.exceptionId;
  if (typeof entry.message === "string" && entry.message !== "") result.message = entry.message;
  if (typeof entry.code === "string" && entry.code !== "") result.code = entry.code;
  if (isObject(entry.data)) result.data = entry.data;
  return result;
}

/** Whether a value is an `ApiError` made by this layer. */
export function isApiError(value: unknown): value is ApiError {
  return isObject(value) && typeof value.code === "string" && typeof value.message === "string" && "error" in value;
}

async function fetchRoot<T>(document: DocumentNode, variables?: Variables, serverAddress?: string): Promise<T> {
  try {
    return unwrapFirstField<T>(await gqlRequest(document, withSource(variables), serverAddress));
  } catch (failure) {
    throw toApiError(failure);
  }
}

/** Query options a caller may pass; they are applied last and override the layer's. */
export type GqlQueryOptions<TData, TSelected = TData> = Omit<UseQueryOptions<TData, ApiError, TSelected>, "queryKey" | "queryFn"> & {
  queryKey?: readonly unknown[];
};

export type GqlMutationOptions<TData, TVariables = Variables> = Omit<UseMutationOptions<TData, ApiError, TVariables>, "mutationFn">;

/** A cached query keyed by [document, variables]; the server address is not part of the key. */
export function useGqlQuery<TData = unknown, TSelected = TData>(
  document: DocumentNode,
  variables?: Variables,
  options?: GqlQueryOptions<TData, TSelected>,
  serverAddress?: string,
): UseQueryResult<TSelected, ApiError> {
  return useQuery<TData, ApiError, TSelected>({
    queryKey: [document, variables],
    // The cache refuses `undefined`: a root field without value reads as null.
    queryFn: async () => (await fetchRoot<TData>(document, variables, serverAddress)) ?? (null as TData),
    ...options,
  });
}

/** The members of a mutation's state that show its failure. */
const FAILURE_MEMBERS = ["isError", "error", "status", "failureReason"] as const;

/**
 * A mutation keyed by [document]; run with the variables object. Also serves on-demand look-ups.
 * A failure the screen does not take care of is shown by the app: the screen takes care of it when
 * it gives `onError` (to the hook or to the call), awaits `mutateAsync`, or reads the failure from
 * the handle while it is shown; `meta: { silent: true }` keeps it silent.
 */
export function useGqlMutation<TData = unknown, TVariables extends Variables | void = Variables>(
  document: DocumentNode,
  options?: GqlMutationOptions<TData, TVariables>,
): UseMutationResult<TData, ApiError, TVariables> {
  const screen = useRef({ mounted: true, readsFailure: false, callHandles: false });
  useEffect(() => {
    const state = screen.current;
    state.mounted = true;
    return () => {
      state.mounted = false;
    };
  }, []);
  const shownByScreen = useCallback(() => {
    const state = screen.current;
    return state.mounted && (state.readsFailure || state.callHandles);
  }, []);
  const result = useMutation<TData, ApiError, TVariables>({
    mutationKey: [document],
    mutationFn: (variables: TVariables) => fetchRoot<TData>(document, (variables ?? undefined) as Variables | undefined),
    ...options,
    meta: { shownByScreen, ...options?.meta },
  });
  const { mutate: send, mutateAsync: sendAsync } = result;
  const mutate = useCallback(
    (...call: Parameters<typeof send>) => {
      screen.current.callHandles = !!call[1]?.onError;
      send(...call);
    },
    [send],
  ) as typeof send;
  const mutateAsync = useCallback(
    (...call: Parameters<typeof sendAsync>) => {
      screen.current.callHandles = true;
      return sendAsync(...call);
    },
    [sendAsync],
  ) as typeof sendAsync;
  const handle = { ...result, mutate, mutateAsync };
  for (const member of FAILURE_MEMBERS) {
    Object.defineProperty(handle, member, {
      enumerable: true,
      get: () => {
        screen.current.readsFailure = true;
        return result[member];
      },
    });
  }
  return handle as UseMutationResult<TData, ApiError, TVariables>;
}

/** A query polled every 3 s, also in the background, never fresh; keyed apart from plain queries. */
export function useGqlRealtimeQuery<TData = unknown, TSelected = TData>(
  document: DocumentNode,
  variables?: Variables,
  options?: GqlQueryOptions<TData, TSelected>,
): UseQueryResult<TSelected, ApiError> {
  return useQuery<TData, ApiError, TSelected>({
    queryKey: [document, variables, "realtime"],
    queryFn: async () => (await fetchRoot<TData>(document, variables)) ?? (null as TData),
    refetchInterval: REALTIME_INTERVAL_MS,
    refetchIntervalInBackground: true,
    staleTime: 0,
    ...options,
  });
}
