// The kit edit in a real browser: a kit short of its minimum whose tabs settle and type; the items
// tab searched and paged as cards or as a table, the preview browsing only what the search lets
// through, a deletion from the table that reaches UpdateKit for the right item; and a new photo from
// the camera sent with UpdateKit.
import { takePhoto, typeCode } from "../harness/devices.mjs";
import { assert, drawnChangesOver, eventually } from "../harness/expect.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { EDITED_KIT, EDITED_KIT_INPUT, openEdit, openTab, tabsFooter } from "../harness/materialEdit.mjs";
import { typeInField } from "../harness/keyboardReach.mjs";
import { typeIntoField } from "../harness/registration.mjs";
import { closeDialog, closeIcons, dialogWith, field, searchList, text, texts } from "../harness/screen.mjs";

const pincas = Array.from({ length: 13 }, (_, index) => ({
  id: 410 + index,
  barcode: index % 2 === 0 ? `CME-${410 + index}` : null,
  name: `pinca ${String(index + 1).padStart(2, "0")}`,
  shortName: null,
  photo: `/uploads/pinca-${index + 1}.png`,
  isPackage: false,
  itemType: { id: 1, name: "Pinça" },
  packageType: null,
}));

const [box, tesoura] = EDITED_KIT.kitItems;
const KIT = { ...EDITED_KIT, kitItems: [box, ...pincas, tesoura] };

/** A loaded item as UpdateKit sends it back: its id, no photo (the stored one stays). */
const sentBack = ({ id, barcode, name, shortName, isPackage, itemType, packageType }) => ({
  id,
  barcode,
  name,
  shortName,
  isPackage,
  ...(itemType ? { itemTypeId: itemType.id } : {}),
  ...(packageType ? { packageTypeId: packageType.id } : {}),
});

const notFound = { errors: [{ message: "QR Code not found", code: "NOT_FOUND", exceptionId: "ex-nf", data: {} }] };
const usedMaterial = { id: 3, name: "Pinça usada", barcode: "CME-USED", photo: null, materialType: { id: 1, code: "ITEM", name: "Item" } };

/** The already-exists dialog of a code in use, closed with its one button. @param {import("playwright-core").Page} page */
async function closeAlreadyExists(page) {
  const refusal = dialogWith(page, "existente no Arsenal");
  await refusal.getByRole("button", { name: "Voltar" }).click();
  await refusal.waitFor({ state: "detached" });
}

// Cards show their titles in upper case.
const cardTitles = async (page) => (await texts(page.getByTestId("edit-kit-items").getByTestId("image-card").locator("p"))).map((title) => title.toLowerCase());
const rowNames = (page) => texts(page.getByTestId("edit-kit-items").getByTestId("material-row-name"));

export default [
  {
    name: "kit edit with only its box, short of its minimum: each tab settles with the count caption, save greyed where it saves the kit, and a field tapped there opens the keyboard with its keys",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: { ...EDITED_KIT, kitItems: [box] } } });
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40", { camera: faceVideo("good") });
      const footer = tabsFooter(page);
      // The photo tab's button takes a new photo first; only its save afterwards waits for the minimum.
      const tabs = [
        { tab: "details", saveGreyed: true, typed: () => field(page, "name"), text: " novo" },
        { tab: "photo", saveGreyed: false },
        { tab: "items", saveGreyed: true, typed: () => page.getByTestId("edit-kit-items").locator("#search-input"), text: "caixa" },
      ];
      for (const { tab, saveGreyed, typed, text: typedText } of tabs) {
        await openTab(page, tab);
        await eventually(async () => (await text(footer.caption)).startsWith("1 item adicionado"), { message: `${tab}: the count caption` });
        assert.equal(await footer.save.isDisabled(), saveGreyed, `${tab}: save greyed`);
        assert.equal(await drawnChangesOver(page), 0, `${tab}: changes drawn over 20 frames of a settled screen`);
        if (!typed) continue;
        const input = typed();
        const before = await input.inputValue();
        await typeInField(page, input, typedText, { close: true });
        assert.equal(await input.inputValue(), before + typedText, `${tab}: typed on the keyboard's keys`);
      }
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit edit items: searched and paged cards, a preview of the matching items only, a table deletion that UpdateKit sends for the right item",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: KIT } });
      backend.seed("UpdateKit", { data: { updateKit: { id: 40, name: "kit parto" } } });
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40");
      await openTab(page, "items");
      const tab = page.getByTestId("edit-kit-items");

      await eventually(async () => (await cardTitles(page)).length === 12, { message: "twelve cards on the first page" });
      assert.deepEqual((await cardTitles(page)).slice(0, 2), ["caixa", "pinca 01"]);
      await tab.getByTestId("paginator-next").click();
      await eventually(async () => (await cardTitles(page)).join() === "pinca 12,pinca 13,tesoura", { message: "the second page" });

      await searchList(page, "pinca 1");
      await eventually(async () => (await cardTitles(page)).join() === "pinca 10,pinca 11,pinca 12,pinca 13", { message: "the search from the first page" });
      await searchList(page, "pinca");
      await eventually(async () => (await cardTitles(page)).length === 12, { message: "twelve matching on the first page" });
      await tab.getByTestId("paginator-next").click();
      await eventually(async () => (await cardTitles(page)).join() === "pinca 13", { message: "the thirteenth alone" });
      await tab.getByTestId("image-card").getByTestId("image-preview-button").click();
      const viewer = page.getByTestId("image-viewer");
      await viewer.waitFor();
      const counters = await texts(viewer.getByTestId("image-viewer-counter"));
      assert.ok(counters.length > 0 && counters.every((counter) => counter.endsWith("/13")), `the preview browses the 13 matching: ${counters}`);
      assert.ok(counters.includes("13/13"), `it opens on the card's item: ${counters}`);
      await closeDialog(viewer);
      await viewer.waitFor({ state: "detached" });

      const grid = tab.getByTestId("material-grid");
      assert.equal(await grid.getAttribute("data-view-mode"), "GRID3");
      await tab.getByRole("button", { name: "Toggle view mode" }).click();
      assert.equal(await grid.getAttribute("data-view-mode"), "GRID2");
      await tab.getByRole("button", { name: "Toggle view mode" }).click();
      await grid.getByTestId("material-table").waitFor();
      assert.deepEqual(await rowNames(page), ["pinca 13"]);
      await grid.getByTestId("material-row-delete").click();
      await page.getByTestId("delete-kit-item-dialog").getByRole("button", { name: "Excluir" }).click();
      await eventually(async () => (await rowNames(page)).length === 12 && !(await rowNames(page)).includes("pinca 13"), {
        message: "back on the first page without it",
      });

      await searchList(page, "");
      await eventually(async () => (await rowNames(page)).length === 12, { message: "all items again" });
      await tabsFooter(page).pressSave();
      await page.getByRole("dialog").getByText("Kit Atualizado").waitFor();
      const [sent] = backend.requests("UpdateKit");
      assert.deepEqual(sent.variables.input.kitItems, KIT.kitItems.filter((item) => item.name !== "pinca 13").map(sentBack));
      assert.equal(sent.variables.source, KIOSK_NAME);
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit edit photo: a new photo from the camera replaces the stored one and is sent in UpdateKit with the rest kept",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      const kit = EDITED_KIT;
      backend.seed("Kit", { data: { kit } });
      backend.seed("UpdateKit", { data: { updateKit: { id: 40, name: "kit parto" } } });
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40", { camera: faceVideo("good") });
      await openTab(page, "photo");
      const tab = page.getByTestId("edit-photo-tab");
      await page.locator('[data-testid="edit-photo-tab"][data-state="shown"]').waitFor();
      const footer = tabsFooter(page);
      assert.equal(await text(footer.save), "Tirar nova foto");
      await footer.save.click();
      await takePhoto(page, { photographButton: footer.save });
      await page.locator('[data-testid="edit-photo-tab"][data-state="new"]').waitFor();
      assert.equal(await text(footer.save), "Salvar");
      const shown = await tab.getByTestId("camera-result").getAttribute("src");
      assert.match(shown ?? "", /^data:image\/png;base64,/, "the new photo shown");

      await footer.pressSave();
      await page.getByRole("dialog").getByText("Kit Atualizado").waitFor();
      const [sent] = backend.requests("UpdateKit");
      assert.deepEqual(sent.variables, {
        input: {
          ...EDITED_KIT_INPUT,
          photo: shown,
          kitItems: kit.kitItems.map(sentBack),
        },
        source: KIOSK_NAME,
      });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit edit items: a code in use, once its dialog is closed, puts an edited item's values back and lets the add-item wizard read on; the page never reloads",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: EDITED_KIT } });
      backend.seed("Material", ({ variables }) => (variables.barcode === "CME-USED" ? { data: { material: usedMaterial } } : notFound));
      backend.seed("UpdateKit", { data: { updateKit: { id: 40, name: "kit parto novo" } } });
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40");
      await page.getByTestId("edit-kit-details").waitFor();
      await typeIntoField(page, 'input[name="name"]', "kit parto novo");
      await page.evaluate(() => Object.assign(window, { __sameDocument: true }));
      const sameDocument = () => page.evaluate(() => "__sameDocument" in window);
      await openTab(page, "items");

      // Editing an item: the refusal cancels the edit, and the item keeps what it had.
      await page.getByTestId("image-card").filter({ hasText: "caixa" }).getByTestId("image-card-edit").click();
      const codeDialog = page.getByTestId("kit-item-code-dialog");
      await codeDialog.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-used");
      await closeAlreadyExists(page);
      await codeDialog.waitFor({ state: "detached" });
      assert.equal(await page.getByTestId("kit-item-edit-dialog").count(), 0, "the edit is cancelled");
      await page.getByTestId("image-card").filter({ hasText: "caixa" }).getByTestId("image-card-edit").click();
      assert.equal(await text(codeDialog.getByTestId("continue-with-code").locator("span")), "CME-41", "the item keeps its code");
      await page.getByRole("dialog").filter({ has: codeDialog }).getByRole("button", { name: "Sair" }).click();
      await codeDialog.waitFor({ state: "detached" });

      // Adding an item: the wizard stays on its code step and takes the next code.
      await page.getByTestId("add-kit-item").click();
      await page.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-used");
      await closeAlreadyExists(page);
      await typeCode(page, "cme-42");
      await page.getByTestId("kit-item-fields").waitFor();
      assert.equal(await sameDocument(), true, "the page was not reloaded");
      assert.deepEqual(
        backend.requests("Material").map((request) => request.variables.barcode),
        ["CME-USED", "CME-USED", "CME-42"],
      );
      await typeIntoField(page, 'input[name="kitItems.2.name"]', "cesto");
      assert.equal(await field(page, "kitItems.2.name").inputValue(), "cesto");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'kit edit items: "Item Atualizado" closed by its "×" ends the edit as its OK does; the item\'s edit button opens it again, and UpdateKit sends the item once',
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: EDITED_KIT } });
      backend.seed("UpdateKit", { data: { updateKit: { id: 40, name: "kit parto" } } });
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40");
      await page.getByTestId("edit-kit-details").waitFor();
      await openTab(page, "items");
      const editButton = page.getByTestId("image-card").filter({ hasText: "caixa" }).getByTestId("image-card-edit");
      const codeDialog = page.getByTestId("kit-item-code-dialog");
      // The second round finds the edit button working after the first one's "×".
      for (const round of ["first", "second"]) {
        await editButton.click();
        await codeDialog.getByTestId("continue-with-code").click();
        await page.getByTestId("kit-item-edit-dialog").waitFor();
        await page
          .getByRole("dialog")
          .filter({ has: page.getByTestId("kit-item-edit-dialog") })
          .getByRole("button", { name: "Salvar" })
          .click();
        const updated = dialogWith(page, "Item Atualizado");
        await updated.waitFor();
        assert.equal(await closeIcons(updated), 1, `the ${round} "Item Atualizado" draws its "×"`);
        await closeDialog(updated);
        await updated.waitFor({ state: "detached" });
      }
      await tabsFooter(page).pressSave();
      await page.getByRole("dialog").getByText("Kit Atualizado").waitFor();
      const [sent] = backend.requests("UpdateKit").map((r) => r.variables.input.kitItems);
      assert.deepEqual(
        sent.filter((item) => item.name === "caixa").map((item) => item.barcode),
        ["CME-41"],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
];
