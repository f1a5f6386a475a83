import localforage from "localforage";

/** One store per kind of form, all in the library's default database. */
function store(storeName: string): LocalForage {
  return localforage.createInstance({ storeName });
}

export const DRAFT_STORES = {
  surgeryMarathon: store("surgery-marathon"),
  kits: store("kits"),
  items: store("items"),
  respiratoryItems: store("respiratory-items"),
  containers: store("containers"),
  surgeryRoom: store("surgery-room"),
  externalMaterials: store("external-materials"),
} as const;

export type DraftStore = LocalForage;
