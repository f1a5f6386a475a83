// Catalogue keys that screens ask for on purpose although no catalogue holds them: the text a
// person sees then is the key's own path (or a later look-up finds the text), as the system's
// documentation of the catalogues says. Each entry quotes that documentation's words as its reason.
// Every other key that a page asks for and no catalogue holds fails the test that reached it.

const LOOKED_UP_AGAIN =
  "a placeholder value passes through `formatInterpolation`, which finds words such as `batch`, `items`, `kits`, `kit`, `material` or `qrCode` in `label`, `entity` or `common` … So a screen's request for a key such as `common:batch`, `entity:material`, `label:qrCode`, `plural:items`, `plural:kits`, `action:addMoreMaterials` or the bare `order`, `kit`, `item` or `Material` still ends in a translated text.";

/** @type {Record<string, string>} key as the page reports it ("namespace:path") → the documentation's words */
export const UNTRANSLATED_KEYS = {
  "action:OK":
    'confirm button caption key "OK" in the namespace "action", which no catalogue defines, so the caption shows "OK" in every language (a missing key shows its path without the namespace)',
  "common:batch": LOOKED_UP_AGAIN,
  "label:qrCode": LOOKED_UP_AGAIN,
  "plural:items": LOOKED_UP_AGAIN,
  "plural:kits": LOOKED_UP_AGAIN,
  "common:order": LOOKED_UP_AGAIN,
  "common:kit": LOOKED_UP_AGAIN,
  "common:item": LOOKED_UP_AGAIN,
  "common:Material": LOOKED_UP_AGAIN,
};
