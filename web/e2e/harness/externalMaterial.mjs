// A person's steps on the external-material registration: its choice lists, its form and its photos;
// and an external material as the stock list holds it.
import { takePhoto } from "./devices.mjs";
import { stepper, typeIntoField, waitForStep } from "./registration.mjs";
import { chooseOption } from "./screen.mjs";

/** @typedef {import("playwright-core").Page} Page */

/** Seeds the lists the external-material form reads. @param {any} backend */
export function seedExternalMaterialLists(backend) {
  backend.seed("ExternalMaterialTypes", {
    data: {
      externalMaterialTypes: [
        { id: 1, name: "Fornecedor", code: "SUPPLIER" },
        { id: 2, name: "Médico", code: "DOCTOR" },
      ],
    },
  });
  backend.seed("SterilizationTypes", {
    data: {
      sterilizationTypes: [
        { id: 1, name: "Vapor" },
        { id: 2, name: "Plasma" },
      ],
    },
  });
}

/**
 * Fills the material's data and goes on to the photos.
 * @param {Page} page @param {{ type: string, detail: string, name: string, sterilization: string, description?: string }} material
 */
export async function fillExternalMaterial(page, { type, detail, name, sterilization, description }) {
  await page.getByTestId("form-fields-step").waitFor();
  await chooseOption(page, "externalMaterialType", type);
  await typeIntoField(page, 'input[name="materialTypeDetail"]', detail);
  await typeIntoField(page, 'input[name="name"]', name);
  await chooseOption(page, "sterilizationType", sterilization);
  if (description !== undefined) await typeIntoField(page, 'textarea[name="description"]', description);
  await stepper(page).pressNext();
  await waitForStep(page, 1);
}

/** Takes `count` photos on the photo list step and goes on. @param {Page} page @param {number} count */
export async function takeExternalMaterialPhotos(page, count) {
  for (let taken = 0; taken < count; taken += 1) {
    await takePhoto(page, taken === 0 ? {} : { photographButton: page.getByTestId("photo-step-photograph") });
    await page.getByTestId("photo-step-list").locator("img").nth(taken).waitFor();
  }
  await stepper(page).pressNext();
  await waitForStep(page, 2);
}

/** The weighing view shown: "checking", "place" or "remove". @param {Page} page */
export const weighingView = (page) => page.getByTestId("weighing-panel").getAttribute("data-view");

/** An external material as the stock list and its details answer it; `fields` replace its own. */
export const stockedExternalMaterial = (fields = {}) => ({
  id: 7,
  materialId: 207,
  name: "motor ortopedico",
  barcode: "EXTERNO-7",
  materialTypeDetail: "dr. luz",
  description: null,
  photo: null,
  hasDivergence: false,
  divergenceReason: null,
  createdAt: "2026-12-15T14:30:00.000Z",
  externalMaterialType: { id: 2, name: "Médico", code: "DOCTOR" },
  sterilizationType: { id: 1, name: "Vapor" },
  photos: [],
  location: { id: 1, name: "Arsenal", code: "INITIAL" },
  status: { id: 1, name: "Disponível", code: "AVAILABLE", variant: "SUCCESS" },
  materialType: { code: "EXTERNAL_MATERIAL", name: "Material Externo" },
  ...fields,
});
