// Item and kit edit screens in a real browser: the record loaded into its form, changes kept as
// a draft across a reload, the exact UpdateItem / UpdateKit / UpdateKitBarcode variables, the
// kit's minimum of items on every tab, failures kept, and the screens refused to other profiles.
import { assert, eventually } from "../harness/expect.mjs";
import { takePhoto, typeCode } from "../harness/devices.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { EDITED_ITEM as ITEM, EDITED_KIT, EDITED_KIT_INPUT, openEdit, openTab, tabsFooter } from "../harness/materialEdit.mjs";
import { stepper, typeIntoField } from "../harness/registration.mjs";
import { assertInWindow } from "../harness/placement.mjs";
import { storedDraft } from "../harness/marathon.mjs";
import { chooseOption, field, text } from "../harness/screen.mjs";

const dialog = (page) => page.getByRole("dialog");
const failure = (exceptionId) => ({ errors: [{ message: "database down", code: "INTERNAL_SERVER_ERROR", exceptionId, data: {} }] });
const notFound = { errors: [{ message: "QR Code not found", code: "NOT_FOUND", exceptionId: "ex-nf", data: {} }] };

const KIT = EDITED_KIT;

const LOADED_ITEMS = [
  // Kept items keep their id and send no photo (the stored one stays).
  { id: 401, barcode: "CME-41", name: "caixa", shortName: null, isPackage: true, packageTypeId: 1 },
  { id: 402, barcode: null, name: "tesoura", shortName: null, isPackage: false, itemTypeId: 2 },
];

const kitCard = (page, name) => page.getByTestId("image-card").filter({ hasText: name });

export default [
  {
    name: "item edit: the item loads into the form, a change survives a reload as a draft, a failed UpdateItem keeps it, the retry saves the exact input",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Item", { data: { item: ITEM } });
      backend.seed("UpdateItem", [failure("EXC-81"), { data: { updateItem: { id: 12, name: "pinca curva" } } }]);
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/item/12");
      await page.getByTestId("edit-item-details").waitFor();
      assert.deepEqual(
        backend.requests("Item").map((r) => r.variables),
        [{ id: 12, source: KIOSK_NAME }],
      );
      assert.equal(await field(page, "name").inputValue(), "pinca");
      assert.equal(await page.getByTestId("select-value-itemType").innerText(), "PINÇA");

      await typeIntoField(page, 'input[name="name"]', "pinca curva");
      // Key by key, the draft holds the whole name from its next save on (the one at the first change
      // held what the field showed then): the reload comes after that save, as a person's would.
      await eventually(async () => (await storedDraft(page, "items", "edition.12"))?.name === "pinca curva", {
        message: "the typed name stored as a draft",
        timeoutMs: 20_000,
      });
      await page.reload();
      await dialog(page).getByRole("button", { name: "Continuar Edição" }).click();
      await eventually(async () => (await field(page, "name").inputValue()) === "pinca curva", { message: "the draft restored" });

      const footer = tabsFooter(page);
      await footer.pressSave();
      await dialog(page).getByTestId("exception-id").waitFor();
      assert.equal(await text(dialog(page).getByTestId("exception-id")), "EXC-81");
      const [failed] = backend.requests("UpdateItem");
      assert.deepEqual(failed.variables, {
        input: {
          id: 12,
          barcode: "CME-12",
          name: "pinca curva",
          description: "",
          supplier: "ACME",
          doctor: "Dr. Luz",
          score: 3,
          arsenalTypeId: 1,
          sterilizationTypeId: 1,
          itemTypeId: 1,
        },
        source: KIOSK_NAME,
      });
      await dialog(page).getByRole("button", { name: "Tentar novamente" }).click();
      await dialog(page).getByText("Item Atualizado").waitFor();
      assert.deepEqual(backend.requests("UpdateItem")[1].variables, failed.variables, "the retry sends the values kept");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit edit: a new code is sent at once with UpdateKitBarcode, a refused one shown with its retry; deleting the only package blocks saving on every tab with the minimum notice",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: KIT } });
      backend.seed("Material", notFound);
      backend.seed("UpdateKitBarcode", [failure("EXC-90"), { data: { updateKitBarcode: { id: 40, name: "kit parto" } } }]);
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40");
      await page.getByTestId("edit-kit-details").waitFor();
      assert.equal(await field(page, "name").inputValue(), "kit parto");

      await page.getByTestId("change-kit-code").click();
      const codeDialog = page.getByTestId("kit-code-dialog");
      await codeDialog.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-99");
      await eventually(async () => backend.requests("UpdateKitBarcode").length === 1, { message: "the code sent" });
      // A refused change shows its error over the code dialog, which stays open; the retry sends the code again.
      const refused = dialog(page).filter({ has: page.getByTestId("kit-code-failure") });
      assert.equal(await text(refused.getByTestId("exception-id")), "EXC-90");
      assert.equal(await codeDialog.count(), 1, "a failed change leaves the code dialog open");
      await refused.getByRole("button", { name: "Tentar novamente" }).click();
      await dialog(page).getByText("QR Code Alterado").waitFor();
      assert.deepEqual(
        backend.requests("UpdateKitBarcode").map((r) => r.variables),
        [
          { id: 40, barcode: "CME-99", source: KIOSK_NAME },
          { id: 40, barcode: "CME-99", source: KIOSK_NAME },
        ],
      );
      await dialog(page).getByRole("button", { name: "OK" }).first().click();

      const footer = tabsFooter(page);
      await openTab(page, "items");
      await kitCard(page, "caixa").getByTestId("image-card-delete").click();
      await dialog(page).getByRole("button", { name: "Excluir" }).click();
      await eventually(async () => (await kitCard(page, "caixa").count()) === 0, { message: "the package gone" });
      const notice = "1 item adicionado de 2 mínimo obrigatório (1 caixa e 1 item)";
      for (const tab of ["items", "details"]) {
        await openTab(page, tab);
        assert.equal(await footer.save.isDisabled(), true, `no save on ${tab}`);
        assert.equal(await text(footer.caption), notice);
        // The caption stands in the footer's column above the buttons, and the footer stays in the window.
        await assertInWindow(page, page.getByTestId("tabs-footer"));
      }
      // The photo tab offers a new photo first; its save (after the photo) waits for the minimum too.
      await openTab(page, "photo");
      assert.equal(await text(footer.caption), notice);
      assert.equal(backend.requests("UpdateKit").length, 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "kit edit: an item added through the editor is sent with the kept items in UpdateKit; a failed save keeps the list",
    timeoutMs: 200_000,
    async run({ launch, backend }) {
      backend.seed("Kit", { data: { kit: KIT } });
      backend.seed("Material", notFound);
      backend.seed("UpdateKit", [failure("EXC-95"), { data: { updateKit: { id: 40, name: "kit parto" } } }]);
      const { page, pageErrors } = await openEdit(launch, backend, "/edit/kit/40", { camera: faceVideo("good") });
      await openTab(page, "items");
      await page.getByTestId("add-kit-item").click();
      const wizard = stepper(page);
      await page.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-42");
      await page.getByTestId("kit-item-fields").waitFor();
      await typeIntoField(page, 'input[name="kitItems.2.name"]', "cesto");
      await page.getByText("Este item é uma caixa?").click();
      await chooseOption(page, "kitItems.2.packageType", "Cesto");
      await wizard.pressNext();
      await takePhoto(page);
      await wizard.pressNext();
      await page.getByText("Item Cadastrado").waitFor();
      await wizard.pressNext();
      await kitCard(page, "cesto").waitFor();

      const footer = tabsFooter(page);
      await footer.pressSave();
      await dialog(page).getByTestId("exception-id").waitFor();
      const [failed] = backend.requests("UpdateKit");
      const { input } = failed.variables;
      assert.match(input.kitItems[2]?.photo ?? "", /^data:image\/png;base64,/);
      assert.deepEqual(failed.variables, {
        input: {
          ...EDITED_KIT_INPUT,
          kitItems: [...LOADED_ITEMS, { barcode: "CME-42", name: "cesto", shortName: "", photo: input.kitItems[2].photo, isPackage: true, packageTypeId: 2 }],
        },
        source: KIOSK_NAME,
      });
      await dialog(page).getByRole("button", { name: "Tentar novamente" }).click();
      await dialog(page).getByText("Kit Atualizado").waitFor();
      assert.deepEqual(backend.requests("UpdateKit")[1].variables, failed.variables, "the retry sends the list kept");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "item and kit edit: a profile other than ADMIN is refused and nothing is loaded; an unknown id shows the not-found page",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      for (const [path, profile] of [
        ["/edit/item/12", "CME"],
        ["/edit/kit/40", "SURGERY"],
      ]) {
        const { page } = await openEdit(launch, backend, path, { profile });
        await page.getByTestId("not-found-page").waitFor();
      }
      assert.equal(backend.requests("Item").length + backend.requests("Kit").length, 0);

      backend.seed("Item", { data: { item: null } });
      const { page } = await openEdit(launch, backend, "/edit/item/999");
      await page.getByTestId("not-found-page").waitFor();
      assert.deepEqual(
        backend.requests("Item").map((r) => r.variables.id),
        [999],
      );
    },
  },
];
