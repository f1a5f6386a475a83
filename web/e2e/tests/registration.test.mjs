// Registration of items and kits in a real browser: codes typed as a scanner types them,
// fields filled on the on-screen keyboard, photos from Chromium's fake camera, drafts kept
// across a reload, and the exact inputs that reach the fake back-end.
import { assert, eventually } from "../harness/expect.mjs";
import { typeCode, takePhoto } from "../harness/devices.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { chooseOption, pickSuggestion, seedChoiceLists, stepper, typeOnKeyboard, waitForStep } from "../harness/registration.mjs";
import { field, text } from "../harness/screen.mjs";
import { openSignedIn } from "../harness/support.mjs";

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
      await typeOnKeyboard(page, 'input[name="name"]', "pinca");
      await chooseOption(page, "itemType", "Pinça");
      await chooseOption(page, "arsenalType", "Cirúrgico");
      await typeOnKeyboard(page, 'input[name="supplier"]', "acme");
      assert.equal(await wizard.next.isDisabled(), true, "sterilization type and doctor still missing");
      await chooseOption(page, "sterilizationType", "Vapor");
      await pickSuggestion(page, 'input[name="doctor"]', "Dr. Luz");
      await typeOnKeyboard(page, 'input[name="score"]', "7");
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
      assert.equal(await review.locator("b").allInnerTexts().then((bold) => bold.join("|")), "PINCA|PINÇA");
      assert.equal(await wizard.prev.isDisabled(), true, "no way back from the review");
      assert.equal(await text(wizard.next), "Concluir Cadastro");

      await wizard.next.click();
      await dialog(page).getByTestId("exception-id").waitFor();
      assert.equal(await text(dialog(page).getByTestId("exception-id")), "EXC-77");
      assert.equal(await page.getByTestId("stepper").getAttribute("data-stepper-color"), "red");
      const [failed] = backend.requests("CreateItem");
      const photo = failed.variables.input.photo;
      assert.match(photo, /^data:image\/png;base64,/);
      assert.deepEqual(failed.variables, {
        input: { barcode: "CME-100", description: "", name: "pinca", supplier: "acme", doctor: "Dr. Luz", photo, score: 7, arsenalTypeId: 1, sterilizationTypeId: 1, itemTypeId: 1 },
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
      assert.deepEqual(backend.requests("Material").map((r) => r.variables.barcode), ["CME-1", "CME-1"]);
    },
  },
];
