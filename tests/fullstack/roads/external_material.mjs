// Password sign-in and an external material registered from the side menu: its data typed, a photo
// from WebKit's generated camera, weighed on the pseudo-terminal scale (the same load read twice,
// then its removal seen), created at the back-end, and its tag printed through the web view's
// printing, which the automation build writes to a PDF: rendered back, its QR code is the material's,
// and its texts are in the page's Inter face.
import { seedExternalMaterialLists } from "../../../web/e2e/harness/externalMaterial.mjs";
import { readPrintedPdf, webViewPrints } from "../labels.mjs";
import { byTestId, chooseOption, closeKeyboard, dialogWith, fillField, openSideMenuEntry, signIn, stepperNext, takePhoto, waitForStep } from "../screen.mjs";
import { PASSWORD, SIGN_IN_VARIABLES, USERNAME, seedSignIn } from "../seeds.mjs";
import { KIOSK_NAME, ZERO } from "../stack.mjs";
import { until } from "../webdriver.mjs";

const LOAD = "S 0001.250 kg";
const MATERIAL = { name: "placa de titanio", detail: "ortomed" };
const RECORD = {
  id: 55,
  name: MATERIAL.name,
  barcode: "EXTERNO-55",
  materialId: 55,
  createdAt: "2026-12-15T14:30:00.000Z",
  materialTypeDetail: MATERIAL.detail,
  description: null,
  photo: null,
  externalMaterialType: { id: 1, name: "Fornecedor", code: "SUPPLIER" },
  sterilizationType: { id: 2, name: "Plasma" },
  photos: [],
};

/** The weighing panel's view now: "checking", "place" or "remove". */
const weighingView = async (s) => (await s.find(byTestId("weighing-panel"))).attribute("data-view");

export default {
  name: "password sign-in and an external material weighed on the scale, its tag printed to PDF",
  screenshot: "fullstack-external-material.png",
  async run({ mark, kiosk, stack, assert, keep, layout }) {
    const { backend, scale } = stack;
    seedSignIn(backend, [{ name: "Cadastro", path: "/register" }]);
    seedExternalMaterialLists(backend);
    backend.seed("Configs", { data: { configs: {} } });
    backend.seed("CreateExternalMaterial", {
      data: { createExternalMaterial: RECORD },
    });
    const { session, driver } = await kiosk({
      config: { profile: "CME" },
      camera: true,
    });

    await signIn(session, USERNAME, PASSWORD);
    await session.waitForPath("/home");
    mark("signed in");
    assert.deepEqual(
      backend.requests("TotemLogin").map((r) => r.variables),
      SIGN_IN_VARIABLES,
    );
    await openSideMenuEntry(session, "sidebar:register", "sidebar:addExternalMaterial");
    await session.waitForPath("/register/external-material");

    await session.find(byTestId("form-fields-step"), { timeoutMs: 30_000 });
    await layout.check(session, "external material › details step");
    await chooseOption(session, "externalMaterialType", "Fornecedor");
    await fillField(session, 'input[name="materialTypeDetail"]', MATERIAL.detail);
    await fillField(session, 'input[name="name"]', MATERIAL.name);
    await closeKeyboard(session);
    await chooseOption(session, "sterilizationType", "Plasma");
    await stepperNext(session);
    await waitForStep(session, 1);
    mark("details typed");
    await takePhoto(session);
    await session.find(`${byTestId("photo-step-list")} img`);
    await layout.check(session, "external material › photo step");
    mark("photographed");

    // The load goes on before the step reads: two equal readings, then the step waits for its removal.
    await scale.set(LOAD);
    await stepperNext(session);
    await waitForStep(session, 2);
    // The first reading restarts the panel; the second, equal one keeps it, showing the remove view.
    const loadReadings = () => driver.output().match(/^Weight: 1\.25$/gm)?.length ?? 0;
    await until(async () => loadReadings() >= 2 && (await weighingView(session)) === "remove", {
      timeoutMs: 30_000,
      message: "two readings of the load and the remove view",
    });
    await session.waitForText("Remova o material externo do Sensor.");
    await layout.check(session, "external material › weighing step");
    assert.equal(backend.requests("CreateExternalMaterial").length, 0, "nothing created while the load is on");
    mark("weighed");
    await scale.set(ZERO);

    await dialogWith(session, "Cadastro rápido concluído com Sucesso!");
    mark("created");
    await layout.check(session, "external material › created dialog");
    const sent = backend.requests("CreateExternalMaterial").map((r) => r.variables);
    assert.equal(sent.length, 1, "created once");
    const { photos } = sent[0].createExternalMaterialInput;
    assert.equal(photos.length, 1);
    assert.match(photos[0], /^data:image\/png;base64,/);
    assert.deepEqual(sent, [
      {
        createExternalMaterialInput: {
          name: MATERIAL.name,
          externalMaterialTypeId: 1,
          materialTypeDetail: MATERIAL.detail,
          sterilizationTypeId: 2,
          description: null,
          photos,
        },
        source: KIOSK_NAME,
      },
    ]);

    // The tag prints without a dialog in this build; after printing the wizard shows its done screen.
    await session.click('[role="dialog"] button', { text: "Imprima o código" });
    const done = await session.find(byTestId("external-material-done"), {
      timeoutMs: 30_000,
    });
    assert.match(await done.text(), /Impressão Concluída/);
    mark("done screen");
    await layout.check(session, "external material › done step");
    // The 70 by 35 mm tag heads its page: the page's top is what is read.
    const [printed] = await webViewPrints(stack);
    const tag = await readPrintedPdf(printed, keep, "fullstack-external-material-tag", { heightMm: 60 });
    assert.equal(tag.pages, 1, "the tag is one page");
    assert.equal(tag.text, RECORD.barcode, "the printed QR code");
    // The tag's texts print in the page's own face, carried in the file, not in a fallback face.
    assert.ok(
      tag.fonts.length > 0 && tag.fonts.every(({ name, embedded }) => /^Inter(?:[-_]|$)/.test(name) && embedded),
      `the tag's fonts are the embedded Inter: ${JSON.stringify(tag.fonts)}`,
    );
    mark("printed");
    assert.equal(stack.webViewPrints().length, 1, "one document printed");
    assert.deepEqual(backend.invalidRequests(), []);
  },
};
