// The inspections' shared fixtures and a person's steps through them: materials as the back-end
// answers them, the look-ups every inspection makes, reading codes and giving divergence reasons.
import { eventually } from "./expect.mjs";
import { typeCode, scriptedScale } from "./devices.mjs";
import { KIOSK_NAME, signedInUser } from "./fixture.mjs";
import { printerRecord } from "./printing.mjs";
import { chooseOption, dialogWith } from "./screen.mjs";
import { typeInField } from "./keyboardReach.mjs";

export const ZEBRA = printerRecord("ZEBRA-CME");
export const KIT_TYPE = { id: 1, code: "KIT", name: "Kit" };

export const kitEntry = (id, name, { barcode = null, isPackage = false } = {}) => ({
  id,
  name,
  isPackage,
  barcode: null,
  material: { barcode, name, photo: null },
});
export const KIT_ITEMS = [
  kitEntry(71, "Tesoura Metzenbaum", { barcode: "IT-71" }),
  kitEntry(72, "Pinça Kelly", { barcode: "IT-72" }),
  kitEntry(73, "Gaze dobrada"),
  kitEntry(74, "Campo cirúrgico", { isPackage: true }),
];

/** A kit of two boxes (packages, checked from the start) and one coded item, listed in this order. */
export const BOXED_KIT_ITEMS = [
  kitEntry(81, "Caixa A", { isPackage: true }),
  kitEntry(82, "Caixa B", { isPackage: true }),
  kitEntry(83, "Pinça Z", { barcode: "IT-83" }),
];

/** The check step's title as a person reads it, the kit's name with it (a line break where it starts a line). */
export const checkTitle = async (page) => (await page.getByTestId("kit-name").locator("xpath=..").innerText()).trim();

/** A kit as `Material` answers it: the kit entity under `reference`. */
export function kitMaterial({ barcode = "KIT-100", reference = {} } = {}) {
  return {
    id: 500,
    referenceId: 7,
    materialId: 500,
    barcode,
    name: "Kit Curativo",
    itemsCount: KIT_ITEMS.length,
    hasDivergence: false,
    materialType: KIT_TYPE,
    reference: {
      id: 7,
      materialId: 500,
      name: "Kit Curativo",
      barcode,
      itemsCount: KIT_ITEMS.length,
      supplier: "Cirúrgica Sul",
      kitItems: KIT_ITEMS,
      ...reference,
    },
  };
}
export const externalMaterial = () => ({
  id: 610,
  referenceId: 9,
  barcode: "EXT-9",
  name: "Caixa de ortopedia",
  materialType: { id: 5, code: "EXTERNAL_MATERIAL", name: "Material externo" },
  reference: { id: 9, name: "Caixa de ortopedia" },
});
export const looseItem = () => ({
  id: 620,
  referenceId: 3,
  barcode: "IT-3",
  name: "Afastador Farabeuf",
  materialType: { id: 2, code: "ITEM", name: "Item" },
  reference: { id: 3 },
});

export const REASONS = [
  { id: 2, name: "Item quebrado", needsInputDescription: false },
  { id: 5, name: "Outro motivo", needsInputDescription: true },
];
export const failure = (code, exceptionId) => ({ errors: [{ message: code, code, exceptionId, data: {} }] });

/**
 * Seeds the look-ups an inspection makes: materials by code, kit items by code, the reasons.
 * @param {any} backend @param {object[]} [materials]
 */
export function seedLookups(backend, materials = [kitMaterial()]) {
  backend.seed("Material", ({ variables }) => ({ data: { material: materials.find((/** @type {any} */ m) => m.barcode === variables.barcode) ?? null } }));
  backend.seed("KitItem", ({ variables }) => ({
    data: { kitItem: variables.barcode === "IT-900" ? { id: 900, name: "Afastador Gelpi", photo: null, kit: { id: 8, name: "Kit Ortopedia" } } : null },
  }));
  backend.seed("InspectionDivergenceReasons", { data: { inspectionDivergenceReasons: REASONS } });
  backend.seed("InspectKit", { data: { inspectKit: { id: 7, name: "Kit Curativo" } } });
  backend.seed("InspectionMaterialPrintTag", { data: { inspectionMaterialPrintTag: { id: 500, name: "Kit Curativo" } } });
}

/**
 * Opens an inspection route signed in, with the kiosk's scale scripted.
 * @param {any} launch @param {any} backend @param {string} path
 * @param {{ scale?: any, environment?: object, answers?: object, beforeOpen?: (page: any) => Promise<void> }} [options]
 */
export async function openInspection(launch, backend, path, { scale = scriptedScale({ readings: [0] }), environment, answers = {}, beforeOpen } = {}) {
  const localConfig = { serverAddress: backend.url, name: KIOSK_NAME, ...(environment ? { environment } : {}) };
  const authUser = signedInUser();
  authUser.user.currentProfile.modules.push(
    { name: "Inspeção", path: "/inspection-full" },
    { name: "Inspeção rápida", path: "/inspection-light" },
    { name: "Inspeção via QR Code", path: "/inspection-qrcode" },
    { name: "Inspeção em Lote", path: "/inspection-batch" },
  );
  const opened = await launch({
    authUser,
    localConfig,
    answers: { ...scale.answers, list_printers: { value: [ZEBRA] }, print_zpl: { value: null }, ...answers },
  });
  await beforeOpen?.(opened.page);
  await opened.page.goto(path);
  return { ...opened, scale };
}

/** Reads a material's code at the read step. */
export async function readKit(page, code = "KIT-100") {
  await page.getByTestId("qr-read-step").waitFor();
  await typeCode(page, code);
}

/** Reads an item's code once the check step listens again (each read holds the reader until it is handled). */
export async function readItem(page, code) {
  await page.locator('[data-testid="kit-items-check"][data-reader-ready="true"]').waitFor();
  await typeCode(page, code);
}

export const itemCard = (page, name) => page.getByTestId("kit-item-card").filter({ hasText: name });
export const isChecked = async (page, name) => (await itemCard(page, name).getAttribute("data-checked")) === "true";
export const listedNames = async (page) => (await page.getByTestId("kit-item-name").allTextContents()).map((name) => name.trim());
export const caption = (page) => page.getByTestId("kit-items-caption").innerText();

/** Opens the divergence dialog, picks the reason and, when asked, types the description. */
export async function giveDivergenceReason(page, reason, description) {
  await page.getByTestId("divergence-button").click();
  const dialog = dialogWith(page, "Continuar com Divergência?");
  await dialog.getByText("Se for mesmo continuar com a divergência, informe o motivo.").waitFor();
  await chooseOption(page, "inspectionDivergenceReason", reason);
  if (description !== undefined) await typeInField(page, page.locator('textarea[name="divergenceReasonDescription"]'), description, { close: true });
  return dialog;
}
