import i18next, { type i18n, type Resource, type TOptions } from "i18next";
import { initReactI18next } from "react-i18next";
import { formatInterpolation } from "./formatInterpolation";
import { DEFAULT_NAMESPACE, missingKeyText, parseKey } from "./keys";
import { FALLBACK_LANGUAGE, SUPPORTED_LANGUAGES, storedLanguage } from "./languages";
import { missingKeyReporting } from "./missingKeyReport";
import { type TFunction } from "./t";

/** Catalogue modules keyed by path ".../<language>/<namespace>.json" → i18next resources. */
export function resourcesFromModules(modules: Record<string, unknown>): Resource {
  const resources: Resource = {};
  for (const [path, module] of Object.entries(modules)) {
    const match = /\/([^/]+)\/([^/]+)\.json$/.exec(path);
    if (!match) continue;
    const [, language, namespace] = match;
    const content = (module as { default?: unknown })?.default ?? module;
    resources[language] ??= {};
    resources[language][namespace] = content as Record<string, unknown>;
  }
  return resources;
}

/** Applies the key rules to the instance's `t` and `exists` (also used by the React binding). */
function applyKeyRules(instance: i18n): void {
  const baseT = instance.t.bind(instance) as TFunction;
  const baseExists = instance.exists.bind(instance) as (key: string, options?: TOptions) => boolean;
  const adapt = (key: string, options?: TOptions): [string, TOptions | undefined] => {
    const parsed = parseKey(key);
    if (!parsed.freeText) return [parsed.lookup, options];
    return [parsed.lookup, { ...options, ns: DEFAULT_NAMESPACE, nsSeparator: false, keySeparator: false }];
  };
  const t: TFunction = (key, options) => {
    if (typeof key !== "string") return baseT(key, options);
    const [lookup, adapted] = adapt(key, options);
    return baseT(lookup, adapted);
  };
  (instance as { t: unknown }).t = t;
  (instance as { exists: unknown }).exists = (key: string, options?: TOptions) => {
    const [lookup, adapted] = adapt(key, options);
    return baseExists(lookup, adapted);
  };
}

/** Sets up the page's one translation instance (i18next's global one). */
export function setupTranslations(resources: Resource, language: string = storedLanguage()): i18n {
  const instance = i18next;
  instance
    .use({ type: "postProcessor", name: "trim", process: (value: unknown) => (typeof value === "string" ? value.trim() : value) })
    .use({
      type: "formatter",
      init() {},
      add() {},
      addCached() {},
      format: (value: unknown, format?: string) => formatInterpolation(value, format),
    })
    .use(initReactI18next);
  // The document says which language it is in (hyphenation, speech, the engine's own text choices).
  instance.on("languageChanged", (current: string) => {
    if (typeof document !== "undefined") document.documentElement.lang = current;
  });
  void instance.init({
    resources,
    lng: language,
    supportedLngs: [...SUPPORTED_LANGUAGES],
    fallbackLng: FALLBACK_LANGUAGE,
    ns: Object.keys(resources[FALLBACK_LANGUAGE] ?? {}),
    defaultNS: DEFAULT_NAMESPACE,
    fallbackNS: false,
    postProcess: ["trim"],
    returnObjects: true,
    returnNull: false,
    interpolation: { escapeValue: false, alwaysFormat: true },
    parseMissingKeyHandler: (key: string) => missingKeyText(key),
    initAsync: false,
    showSupportNotice: false,
    ...missingKeyReporting(() => instance.language),
  } as Parameters<i18n["init"]>[0]);
  applyKeyRules(instance);
  return instance;
}
