// External material registration in a real browser: data, photos from the fake camera, the
// weighing from a scripted scale, the exact CreateExternalMaterial input, and the tag and
// receipt printed through the web view's printing.
import { assert, eventually } from "../harness/expect.mjs";
import { scriptedScale } from "../harness/devices.mjs";
import { fillExternalMaterial, seedExternalMaterialLists, takeExternalMaterialPhotos, weighingView } from "../harness/externalMaterial.mjs";
import { faceVideo } from "../harness/fakeCamera.mjs";
import { KIOSK_NAME, signedInUser } from "../harness/fixture.mjs";
import { readQrDataUrl } from "../harness/labelImage.mjs";
import { stepper } from "../harness/registration.mjs";
import { chooseOption, selectChevron, text } from "../harness/screen.mjs";
import { assertApart, assertPlaceholderWhole, assertTextCutOnlyAtEnd } from "../harness/drawn.mjs";
import { openSignedIn } from "../harness/support.mjs";
import { printedDocuments, printedImages, recordWebViewPrints } from "../harness/printing.mjs";
import { scaled } from "../harness/timeBudget.mjs";

const dialog = (page) => page.getByRole("dialog");
const PATH = "/register/external-material";
const MATERIAL = { type: "Fornecedor", detail: "ortomed", name: "placa de titanio", sterilization: "Vapor" };

const createdRecord = {
  id: 55,
  name: "placa de titanio",
  barcode: "EXTERNO-55",
  materialId: 55,
  createdAt: "2026-12-15T14:30:00.000Z",
  materialTypeDetail: "ortomed",
  description: "duas placas uma caixa",
  photo: null,
  externalMaterialType: { id: 1, name: "Fornecedor", code: "SUPPLIER" },
  sterilizationType: { id: 1, name: "Vapor" },
  photos: [],
};

async function openWizard(launch, backend, scale) {
  seedExternalMaterialLists(backend);
  backend.seed("Configs", { data: { configs: {} } });
  const opened = await launch({ authUser: signedInUser(), camera: faceVideo("good"), answers: scale.answers });
  await recordWebViewPrints(opened.page);
  await opened.page.goto(PATH);
  return opened;
}

const readings = (scale, removal) => scale.state.weightCalls.filter((args) => (args?.checkRemoved === true) === removal).length;

export default [
  {
    name: "external material: three photos, two equal readings and the removal create it once with exact variables (a failure kept, the retry weighs nothing), tag printed with its QR code, receipt on request",
    timeoutMs: 200_000,
    async run({ launch, backend }) {
      backend.seed("CreateExternalMaterial", [
        { errors: [{ message: "database down", code: "INTERNAL_SERVER_ERROR", exceptionId: "EXC-31", data: {} }] },
        { data: { createExternalMaterial: createdRecord } },
      ]);
      const scale = scriptedScale({ readings: [1.25], removalReadings: [1.26, 1.26, 0.05] });
      const { page, pageErrors } = await openWizard(launch, backend, scale);
      const wizard = stepper(page);

      await fillExternalMaterial(page, { ...MATERIAL, description: "duas placas uma caixa" });
      await takeExternalMaterialPhotos(page, 3);
      assert.equal(await wizard.prev.isDisabled(), true, "no way back from the weighing");

      // The removal watch runs only in the panel that read the same weight twice.
      await eventually(async () => readings(scale, true) > 0, { message: "the removal watch", timeoutMs: 15_000 });
      assert.equal(await weighingView(page), "remove");
      const panel = page.getByTestId("weighing-panel");
      assert.match(await text(panel), /ATENÇÃO\s*Remova o material externo do Sensor\./);
      assert.equal(readings(scale, false), 2, "two equal readings");

      await dialog(page)
        .getByTestId("exception-id")
        .waitFor({ timeout: scaled(15_000) });
      // The failure marks the wizard: the final marker turns to an alert; the colour waits for the last step.
      assert.equal(await wizard.finalMark(), "alert");
      await wizard.expectColor("");
      const weighed = scale.state.weightCalls.length;
      const [failed] = backend.requests("CreateExternalMaterial");
      const { photos } = failed.variables.createExternalMaterialInput;
      assert.equal(photos.length, 3);
      for (const photo of photos) assert.match(photo, /^data:image\/png;base64,/);
      assert.deepEqual(failed.variables, {
        createExternalMaterialInput: {
          name: "placa de titanio",
          externalMaterialTypeId: 1,
          materialTypeDetail: "ortomed",
          sterilizationTypeId: 1,
          description: "duas placas uma caixa",
          photos,
        },
        source: KIOSK_NAME,
      });

      await dialog(page).getByRole("button", { name: "Tentar novamente" }).click();
      await dialog(page).getByText("Cadastro rápido concluído com Sucesso!").waitFor();
      assert.equal(await wizard.finalMark(), "check", "the retry's success clears the failure mark");
      const sent = backend.requests("CreateExternalMaterial");
      assert.equal(sent.length, 2);
      assert.deepEqual(sent[1].variables, failed.variables, "the retry sends the values kept");
      assert.equal(scale.state.weightCalls.length, weighed, "the retry weighs nothing again");

      await dialog(page).getByRole("button", { name: "Imprima o código" }).click();
      const done = page.getByTestId("external-material-done");
      await done.getByText("Impressão Concluída").waitFor();
      await wizard.expectColor("green");
      let prints = await printedDocuments(page);
      let images = await printedImages(page);
      assert.equal(prints.length, 1);
      assert.match(prints[0], /MATERIAL: PLACA DE TITANIO\s*TIPO: FORNECEDOR\s*DETALHE: ORTOMED/);
      const qr = images[0].find((image) => image.alt === "QR Code - EXTERNO-55");
      assert.ok(qr, `the tag's QR image (images ${JSON.stringify(images[0].map((image) => image.alt))})`);
      assert.equal(readQrDataUrl(qr.src), "EXTERNO-55");

      await done.getByRole("button", { name: "Imprimir comprovante" }).click();
      await eventually(async () => (await printedDocuments(page)).length === 2, { message: "the receipt printed" });
      await done.getByText("Impressão Concluída").waitFor();
      prints = await printedDocuments(page);
      images = await printedImages(page);
      const receipt = prints[1];
      for (const line of [
        "Comprovante de Material Cadastrado",
        "placa de titanio",
        "TIPO: FORNECEDOR",
        "DETALHE: ORTOMED",
        "ESTERILIZAÇÃO: VAPOR",
        "DUAS PLACAS UMA CAIXA",
        "ASSINATURAS",
        "Ana Souza",
      ]) {
        assert.ok(receipt.includes(line), `the receipt shows ${JSON.stringify(line)}: ${receipt}`);
      }
      assert.deepEqual(
        images[1].filter((image) => image.alt.startsWith("placa")).map((image) => [image.alt, image.src]),
        photos.map((photo, index) => [`placa de titanio - ${index + 1}`, photo]),
      );

      await done.getByRole("button", { name: "Imprimir novamente" }).click();
      await eventually(async () => (await printedDocuments(page)).length === 3, { message: "the tag printed again" });
      assert.match((await printedDocuments(page))[2], /MATERIAL: PLACA DE TITANIO/);
      await done.getByText("Impressão Concluída").waitFor();
      await dialog(page).getByRole("button", { name: "Sair" }).click();
      await page.waitForURL("**/home");
      assert.equal(backend.requests("CreateExternalMaterial").length, 2);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "external material weighing: a changed reading reads a third time, a removal outside the tolerance asks for a tare and creates nothing",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const scale = scriptedScale({ readings: [1.25, 1.3], removalReadings: [0.8] });
      const { page } = await openWizard(launch, backend, scale);
      await fillExternalMaterial(page, MATERIAL);
      await takeExternalMaterialPhotos(page, 1);

      const tare = dialog(page).filter({ hasText: "Há divergências entre as leituras" });
      await tare.waitFor({ timeout: scaled(15_000) });
      assert.equal(readings(scale, false), 3, "1.25 then 1.30 needs a third reading");
      assert.equal(await tare.getByRole("button", { name: "Tarar" }).count(), 1);
      assert.equal(backend.requests("CreateExternalMaterial").length, 0);
    },
  },
  {
    name: "external material weighing: a scale that cannot be read shows the connection error and creates nothing",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const scale = scriptedScale({ readings: [{ error: "Failed to open port" }] });
      const { page } = await openWizard(launch, backend, scale);
      await fillExternalMaterial(page, MATERIAL);
      await takeExternalMaterialPhotos(page, 1);
      await dialog(page)
        .getByText("Erro no sensor")
        .waitFor({ timeout: scaled(15_000) });
      assert.equal(backend.requests("CreateExternalMaterial").length, 0);
    },
  },
  {
    name: "external material form: placeholders and chosen values read whole on the kiosk's screen, marks over capitals included; a long choice ends in an ellipsis",
    async run({ launch, backend }) {
      seedExternalMaterialLists(backend);
      backend.seed("SterilizationTypes", {
        data: { sterilizationTypes: [{ id: 3, name: "Peróxido de hidrogênio vaporizado em baixa temperatura" }] },
      });
      const { page } = await openSignedIn(launch, PATH, { backend });
      await page.getByTestId("form-fields-step").waitFor();
      // A single choice is taken at once: the long sterilisation type is shown without a press.
      await page
        .getByTestId("select-value-sterilizationType")
        .getByText(/PERÓXIDO/i)
        .waitFor();
      await chooseOption(page, "externalMaterialType", "Médico");
      await assertTextCutOnlyAtEnd(page.getByTestId("select-value-externalMaterialType"), "the chosen type MÉDICO");
      await assertTextCutOnlyAtEnd(page.getByTestId("select-value-sterilizationType"), "the long sterilisation type");
      await assertApart(
        page.getByTestId("select-value-sterilizationType"),
        selectChevron(page, "sterilizationType"),
        "the long sterilisation type and its chevron",
      );
      // The long choice keeps to its own column: the fields beside and below it keep their room.
      await assertPlaceholderWhole(page.locator('input[name="materialTypeDetail"], input[name="name"]'), "the text fields' placeholders");
    },
  },
];
