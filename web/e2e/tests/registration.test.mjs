// Registration of items and kits in a real browser: codes typed as a scanner types them,
// fields filled on the on-screen keyboard, photos from Chromium's fake camera, drafts kept
// across a reload, and the exact inputs that reach the fake back-end.
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { imageSizes, typeCode, takePhoto } from "../harness/devices.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { chooseOptions, pickSuggestion, seedChoiceLists, stepper, typeIntoField, waitForStep } from "../harness/registration.mjs";
import { chooseOption, closeIcons, field, text } from "../harness/screen.mjs";
import { openPanelTop } from "../harness/keyboardReach.mjs";
import { openRouteInPage } from "../harness/screenRoutes.mjs";
import { assertPageFitsWindow, tapAt } from "../harness/placement.mjs";
import { openSignedIn } from "../harness/support.mjs";
import { storedDraft } from "../harness/marathon.mjs";

const dialog = (page) => page.getByRole("dialog");
const notFound = { errors: [{ message: "QR Code not found", code: "NOT_FOUND", exceptionId: "ex-nf", data: {} }] };
const usedMaterial = (barcode) => ({ id: 3, name: "Pinça usada", barcode, photo: null, materialType: { id: 1, code: "ITEM", name: "Item" } });

/** Codes of the arsenal: `used` are in use, every other one is unknown. */
function seedArsenal(backend, used = []) {
  backend.seed("Material", ({ variables }) => (used.includes(variables.barcode) ? { data: { material: usedMaterial(variables.barcode) } } : notFound));
}

const lookups = (backend) => backend.requests("Material").map((r) => r.variables);

async function openRegistration(launch, backend, path) {
  seedChoiceLists(backend);
  const opened = await openSignedIn(launch, path, { backend, camera: faceVideo("good") });
  await opened.page.getByTestId("registration-qr-read").waitFor();
  return opened;
}

export default [
  {
    name: "item registration: a code in use is refused, the form filled on the keyboard survives a reload, photo, review, a failed CreateItem keeps the form, the retry succeeds",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedArsenal(backend, ["CME-USED"]);
      backend.seed("CreateItem", [
        { errors: [{ message: "database down", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-77", data: {} }] },
        { data: { createItem: { id: 99, name: "PINCA" } } },
      ]);
      const { page, pageErrors } = await openRegistration(launch, backend, "/register/item");
      const wizard = stepper(page);

      await typeCode(page, "cme-used");
      await dialog(page).getByText("Item existente no Arsenal").first().waitFor();
      await dialog(page).getByRole("button", { name: "Voltar" }).click();
      await dialog(page).waitFor({ state: "detached" });
      assert.equal(await wizard.step(), 0, "the refused code does not move on");

      await typeCode(page, "cme-100");
      await waitForStep(page, 1);
      assert.deepEqual(lookups(backend), [
        { barcode: "CME-USED", allowRestrictedTypes: true, source: KIOSK_NAME },
        { barcode: "CME-100", allowRestrictedTypes: true, source: KIOSK_NAME },
      ]);
      await typeIntoField(page, 'input[name="name"]', "pinca");
      await chooseOption(page, "itemType", "Pinça");
      await chooseOption(page, "arsenalType", "Cirúrgico");
      await typeIntoField(page, 'input[name="supplier"]', "acme");
      assert.equal(await wizard.next.isDisabled(), true, "sterilization type and doctor still missing");
      await chooseOption(page, "sterilizationType", "Vapor");
      await pickSuggestion(page, 'input[name="doctor"]', "Dr. Luz");
      await typeIntoField(page, 'input[name="score"]', "7");
      await eventually(async () => !(await wizard.next.isDisabled()), { message: "the filled form lets the step go on" });

      // A reload in the middle offers the draft, which resumes at the fields.
      await page.waitForTimeout(300);
      await page.reload();
      await dialog(page).getByRole("button", { name: "Continuar Cadastro" }).click();
      await waitForStep(page, 1);
      assert.equal(await field(page, "name").inputValue(), "pinca");
      assert.equal(await field(page, "score").inputValue(), "7");
      assert.equal(await page.getByTestId("select-value-sterilizationType").innerText(), "VAPOR");

      await wizard.pressNext();
      await waitForStep(page, 2);
      await takePhoto(page);
      await wizard.pressNext();
      await waitForStep(page, 3);
      const review = page.getByTestId("item-review");
      await review.getByText("Confira os dados do item PINCA do tipo PINÇA e confirme o cadastro.").waitFor();
      assert.equal(
        await review
          .locator("b")
          .allInnerTexts()
          .then((bold) => bold.join("|")),
        "PINCA|PINÇA",
      );
      assert.equal(await wizard.prev.isDisabled(), true, "no way back from the review");
      assert.equal(await text(wizard.next), "Concluir Cadastro");

      await wizard.next.click();
      await dialog(page).getByTestId("exception-id").waitFor();
      assert.equal(await text(dialog(page).getByTestId("exception-id")), "EXC-77");
      await wizard.expectColor("red");
      const [failed] = backend.requests("CreateItem");
      const photo = failed.variables.input.photo;
      assert.match(photo, /^data:image\/png;base64,/);
      const [stored] = await imageSizes(page, [photo]);
      assert.deepEqual([stored.width, stored.height], [680, 680], "the first crop's square, enlarged to fit 910 by 680");
      assert.deepEqual(failed.variables, {
        input: {
          barcode: "CME-100",
          description: "",
          name: "pinca",
          supplier: "acme",
          doctor: "Dr. Luz",
          photo,
          score: 7,
          arsenalTypeId: 1,
          sterilizationTypeId: 1,
          itemTypeId: 1,
        },
        source: KIOSK_NAME,
      });

      await dialog(page).getByRole("button", { name: "Tentar novamente" }).click();
      await dialog(page).getByText("Item Cadastrado").waitFor();
      const sent = backend.requests("CreateItem");
      assert.equal(sent.length, 2);
      assert.deepEqual(sent[1].variables, failed.variables, "the retry sends the values kept");

      await dialog(page).getByRole("button", { name: "Adicionar novo Item" }).click();
      await page.getByTestId("registration-qr-read").waitFor();
      await page.waitForTimeout(500);
      assert.equal(await dialog(page).count(), 0, "no draft is left to offer");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "item registration: only the back-end's not-found answer lets a new code through; a network or server failure shows its error and takes nothing",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      backend.seed("Material", [{ errors: [{ message: "boom", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-5", data: {} }] }, notFound]);
      const { page } = await openRegistration(launch, backend, "/register/item");
      const wizard = stepper(page);
      let cut = true;
      await page.route("**/graphql", (route) => (cut && route.request().postData()?.includes("query Material") ? route.abort("failed") : route.continue()));

      await typeCode(page, "cme-1");
      await dialog(page).getByText("Sem conexão").waitFor();
      await dialog(page).getByRole("button", { name: "Voltar" }).click();
      await dialog(page).waitFor({ state: "detached" });
      assert.equal(await wizard.step(), 0, "a code the back-end could not check is not taken");

      cut = false;
      await typeCode(page, "cme-1");
      await dialog(page).getByTestId("exception-id").waitFor();
      assert.equal(await text(dialog(page).getByTestId("exception-id")), "EXC-5");
      await dialog(page).getByRole("button", { name: "Voltar" }).click();
      await dialog(page).waitFor({ state: "detached" });
      assert.equal(await wizard.step(), 0, "a server failure takes nothing either");

      await typeCode(page, "cme-1");
      await waitForStep(page, 1);
      assert.deepEqual(
        backend.requests("Material").map((r) => r.variables.barcode),
        ["CME-1", "CME-1"],
      );
    },
  },
  {
    name: "item registration: the code step's button to go on without a code names the code in each language, and goes on without one",
    async run({ launch, backend }) {
      for (const [lang, caption] of [
        ["pt", "Cadastrar sem o QR Code"],
        ["es", "Registrar sin el Código QR"],
        ["en", "Register without QR Code"],
      ]) {
        seedChoiceLists(backend);
        const { page } = await openSignedIn(launch, "/register/item", { backend, lang });
        const without = page.getByTestId("continue-without-code");
        await without.waitFor();
        assert.equal(await text(without), caption, lang);
        if (lang === "pt") {
          await without.click();
          await waitForStep(page, 1);
          assert.equal(backend.requests("Material").length, 0, "no code to look up");
        }
      }
    },
  },
  {
    name: `kit registration: a foreign code is refused, two items through the editor (a package with a code, an instrument without) whose "Item Cadastrado" draws no "×", a code on the kit refused, the minimum blocks the review, CreateKit carries exact variables`,
    timeoutMs: 200_000,
    async run({ launch, backend }) {
      seedArsenal(backend);
      backend.seed("CreateKit", { data: { createKit: { id: 50, name: "KIT PARTO" } } });
      seedChoiceLists(backend);
      const localConfig = { serverAddress: backend.url, name: KIOSK_NAME, qrCodePrefix: "CME" };
      const { page, pageErrors } = await openSignedIn(launch, "/register/kit", { backend, camera: faceVideo("good"), localConfig });
      const wizard = stepper(page);
      await page.getByTestId("registration-qr-read").waitFor();

      await typeCode(page, "other-1");
      await dialog(page).getByText("QR Code inválido").waitFor();
      await dialog(page).getByRole("button", { name: "Voltar" }).click();
      await page.waitForLoadState("load");
      await page.getByTestId("registration-qr-read").waitFor();
      assert.equal(backend.requests("Material").length, 0, "a foreign code is never looked up");

      await typeCode(page, "cme-500");
      await waitForStep(page, 1);
      await typeIntoField(page, 'input[name="name"]', "kit parto");
      await pickSuggestion(page, 'input[name="supplier"]', "ACME");
      await chooseOption(page, "sterilizationType", "Vapor");
      await chooseOption(page, "arsenalType", "Cirúrgico");
      await pickSuggestion(page, 'input[name="doctor"]', "Dr. Luz");
      await page.waitForTimeout(200);
      assert.equal(await wizard.next.isDisabled(), true, "no specialty chosen yet");
      await chooseOptions(page, "medicalSpecialties", ["Obstetrícia", "Pediatria"]);
      await wizard.pressNext();
      await waitForStep(page, 2);
      await takePhoto(page);
      await wizard.pressNext();
      await waitForStep(page, 3);

      const codeDialog = dialog(page).filter({ has: page.getByTestId("registration-qr-read") });
      await codeDialog.getByText("Adicionar Itens").waitFor();
      assert.equal(await codeDialog.getByRole("button", { name: "Concluir Cadastro" }).count(), 0, "nothing to conclude without items");
      await typeCode(page, "cme-500");
      await page.getByText("Kit existente no Arsenal").first().waitFor();
      assert.equal(backend.requests("Material").length, 1, "the kit's own code is refused without asking the back-end");
      await dialog(page).filter({ hasText: "existente no Arsenal" }).getByRole("button", { name: "Voltar" }).click();

      // A package with its code.
      await typeCode(page, "cme-501");
      await page.getByTestId("kit-item-fields").waitFor();
      await typeIntoField(page, 'input[name="kitItems.0.name"]', "caixa");
      await page.getByText("Este item é uma caixa?").click();
      await chooseOption(page, "kitItems.0.packageType", "Caixa metálica");
      await wizard.pressNext();
      await takePhoto(page);
      await wizard.pressNext();
      await dialog(page).getByText("Item Cadastrado").waitFor();
      assert.equal(
        await closeIcons(dialog(page).filter({ hasText: "Item Cadastrado" })),
        0,
        '"Item Cadastrado" draws no "×": only its OK goes on to the next item',
      );
      await dialog(page).getByRole("button", { name: "OK" }).click();
      await codeDialog.getByText("Adicione mais itens").waitFor();
      assert.equal(await text(codeDialog.getByTestId("kit-items-count")), "1 item adicionado de 2 mínimo obrigatório (1 caixa e 1 item)");
      assert.equal(await codeDialog.getByRole("button", { name: "Concluir Cadastro" }).isDisabled(), true, "one package is not enough");

      await typeCode(page, "cme-501");
      await page.getByText("existente no Arsenal").first().waitFor();
      await dialog(page).filter({ hasText: "existente no Arsenal" }).getByRole("button", { name: "Voltar" }).click();
      await codeDialog.getByText("Adicione mais itens").waitFor();

      // An instrument without code.
      await codeDialog.getByRole("button", { name: "Cadastrar item sem QR Code" }).click();
      await page.getByTestId("kit-item-fields").waitFor();
      await typeIntoField(page, 'input[name="kitItems.1.name"]', "tesoura");
      await chooseOption(page, "kitItems.1.itemType", "Tesoura");
      await wizard.pressNext();
      await takePhoto(page);
      await wizard.pressNext();
      await dialog(page).getByRole("button", { name: "OK" }).click();
      await eventually(async () => (await text(codeDialog.getByTestId("kit-items-count"))) === "2 itens adicionados", { message: "two items, minimum met" });
      await codeDialog.getByRole("button", { name: "Concluir Cadastro" }).click();

      await waitForStep(page, 4);
      const card = page.getByTestId("kit-details-card");
      const detail = (caption) => card.locator(`[data-caption="${caption}"] [data-testid="kit-detail-value"]`);
      assert.equal(await text(detail("label:items")), "2");
      assert.equal(await text(detail("label:medicalSpecialties")), "OBSTETRÍCIA, PEDIATRIA");
      assert.equal(await card.locator('[data-caption="label:observation"]').count(), 0, "no observation row for an empty description");
      await wizard.pressNext();
      await dialog(page).getByText("Kit Cadastrado").waitFor();

      const [sent] = backend.requests("CreateKit");
      const { input } = sent.variables;
      for (const photo of [input.photo, ...input.kitItems.map((item) => item.photo)]) assert.match(photo, /^data:image\/png;base64,/);
      assert.deepEqual(sent.variables, {
        input: {
          barcode: "CME-500",
          name: "kit parto",
          description: "",
          supplier: "ACME",
          doctor: "Dr. Luz",
          photo: input.photo,
          score: 0,
          sterilizationTypeId: 1,
          arsenalTypeId: 1,
          medicalSpecialties: [1, 2],
          kitItems: [
            { barcode: "CME-501", shortName: "", name: "caixa", photo: input.kitItems[0].photo, isPackage: true, packageTypeId: 1 },
            { shortName: "", name: "tesoura", photo: input.kitItems[1].photo, isPackage: false, itemTypeId: 2 },
          ],
        },
        source: KIOSK_NAME,
      });
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "item registration: beginning anew over a draft starts at the code step, with nothing of the draft, and records its own steps",
    async run({ launch, backend }) {
      seedArsenal(backend);
      const { page } = await openRegistration(launch, backend, "/register/item");
      const wizard = stepper(page);
      await typeCode(page, "cme-100");
      await waitForStep(page, 1);
      await typeIntoField(page, 'input[name="name"]', "pinca");
      await eventually(async () => (await storedDraft(page, "items", "creation"))?.name === "pinca", { message: "the draft at the fields" });

      await page.reload();
      await dialog(page).getByRole("button", { name: "Iniciar novo cadastro" }).click();
      await page.getByTestId("stepper-step").waitFor();
      assert.equal(await wizard.step(), 0, "a new registration begins at the code");
      await page.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-200");
      await waitForStep(page, 1);
      assert.equal(await field(page, "name").inputValue(), "", "nothing typed in the abandoned draft");
      await eventually(async () => (await storedDraft(page, "items", "creation"))?.barcode === "CME-200", { message: "the new draft" });
      assert.equal((await storedDraft(page, "items", "creation")).draftStep, 1);
    },
  },
  {
    name: 'item registration: left by its close icon while the keyboard is open, the form takes the keyboard\'s room with it, and "/home" fits the window',
    async run({ launch, backend }) {
      seedArsenal(backend);
      seedChoiceLists(backend);
      const { page } = await openSignedIn(launch, "/home", { backend, camera: faceVideo("good") });
      await page.getByTestId("menu-card").first().waitFor();
      await page.evaluate(openRouteInPage, "/register/item");
      await page.getByTestId("registration-qr-read").waitFor();
      await typeCode(page, "cme-100");
      await waitForStep(page, 1);
      await tapAt(page, field(page, "name"));
      await openPanelTop(page);
      await tapAt(page, page.getByTestId("stepper-close-icon"));
      await tapAt(page, dialog(page).getByRole("button", { name: "Sair sem salvar" }));
      await waitForPath(page, "/home");
      await page.getByTestId("menu-card").first().waitFor();
      await assertPageFitsWindow(page);
    },
  },
];
