// "/stock-view" on an Android kiosk: the camera code reader (Chromium's fake camera showing a QR
// code) and the keyboard-wedge reader beside it, each look-up sent with the code alone.
import { cameraTracks, recordCameraTracks, typeCode } from "../harness/devices.mjs";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { faceVideo, qrVideo } from "../harness/fakeCamera.mjs";
import { signedInUser } from "../harness/fixture.mjs";

const ANDROID = { platform: "android", family: "unix", arch: "aarch64", version: "test" };
const KIT_MATERIAL = { id: 11, referenceId: 3, name: "CAIXA 03", materialType: { id: 1, name: "Kit", code: "KIT" } };

/** The variables of each request of an operation, without `source`. */
const sent = (backend, operation) => backend.requests(operation).map(({ variables: { source: _source, ...variables } }) => variables);

function seedLookups(backend) {
  backend.seed("Configs", { data: { configs: {} } });
  backend.seed("Material", ({ variables }) =>
    variables.barcode === "QV-3"
      ? { data: { material: KIT_MATERIAL } }
      : { errors: [{ message: "not found", code: "UNEXISTING_QR_CODE", exceptionId: "e1", data: null }] },
  );
  backend.seed("Patient", ({ variables }) => ({ data: { patient: variables.barcode === "PAC-55" ? { id: 55, name: "Maria" } : null } }));
}

export default [
  {
    name: "stock view on Android: the camera reads a kit's QR code and opens the kit's page, the lookup sent with the code alone",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page } = await launch({ authUser: signedInUser(), os: ANDROID, camera: qrVideo("QV-3") });
      await page.goto("/stock-view");
      await page.getByTestId("stock-view-camera").getByText("Aponte o Leitor para o QR CODE para ver os detalhes").waitFor();
      await waitForPath(page, "/stock-view/kit/3/11", 30_000);
      assert.deepEqual(sent(backend, "Material")[0], { barcode: "QV-3" });
      assert.equal(backend.requests("Patient").length, 0, "a material found asks for no patient");
    },
  },
  {
    name: "stock view on Android: a wristband code typed by the scanner opens the patient's page; an unknown code keeps the unknown-code dialog until it is closed",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page, pageErrors } = await launch({ authUser: signedInUser(), os: ANDROID, camera: faceVideo("good") });
      await page.goto("/stock-view");
      await page.getByTestId("stock-view-camera").waitFor();
      await typeCode(page, "ZZ-1");
      const unknown = page.getByTestId("unknown-code-dialog");
      await unknown.waitFor();
      assert.deepEqual(sent(backend, "Material"), [{ barcode: "ZZ-1" }]);
      assert.deepEqual(sent(backend, "Patient"), [{ barcode: "ZZ-1" }]);
      // The code is held while the dialog is open: the scanner's next code is not read (a kit's
      // code, which would open the kit's page if it were looked up).
      await typeCode(page, "QV-3");
      await unknown.getByRole("button").first().click();
      await unknown.waitFor({ state: "detached" });

      await typeCode(page, "PAC-55");
      await waitForPath(page, "/patient/view/55");
      // Counted once the page has opened what the next code found: a look-up of the dropped code
      // would have gone out long before.
      assert.deepEqual(sent(backend, "Material"), [{ barcode: "ZZ-1" }, { barcode: "PAC-55" }]);
      // The patient's page then asks for the patient by id: the lookups are the first two.
      assert.deepEqual(sent(backend, "Patient").slice(0, 2), [{ barcode: "ZZ-1" }, { barcode: "PAC-55" }]);
      assert.equal(new URL(page.url()).pathname, "/patient/view/55");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "stock view on Android: a camera that cannot be opened shows the error dialog, whose Tentar novamente opens it afresh; the scanner reads meanwhile",
    async run({ launch, backend }) {
      seedLookups(backend);
      // The test browser without a camera.
      const { page } = await launch({ authUser: signedInUser(), os: ANDROID });
      /** @type {string[]} */
      const consoleLines = [];
      page.on("console", (message) => consoleLines.push(message.text()));
      await page.goto("/stock-view");
      const failure = page.getByTestId("camera-reader-error");
      await failure.getByText("Tente novamente e se o erro persistir contate o suporte.").waitFor();
      const cameraLines = () => consoleLines.filter((line) => line.startsWith("Error starting camera: "));
      assert.equal(cameraLines().length, 1, `one console line (logged: ${consoleLines.join(" | ")})`);
      await page.getByRole("dialog").filter({ has: failure }).getByRole("button", { name: "Tentar novamente" }).click();
      await eventually(() => cameraLines().length === 2, { message: "the camera asked for again" });
      await failure.waitFor();
      await typeCode(page, "QV-3");
      await waitForPath(page, "/stock-view/kit/3/11");
    },
  },
  {
    name: "stock view on Android: leaving the screen stops every track of the camera reader",
    timeoutMs: 90_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      const { page } = await launch({ authUser: signedInUser(), os: ANDROID, camera: faceVideo("good") });
      await recordCameraTracks(page);
      await page.goto("/stock-view");
      await eventually(async () => (await cameraTracks(page)).includes("live"), { message: "the camera live", timeoutMs: 45_000 });
      await typeCode(page, "QV-3");
      await waitForPath(page, "/stock-view/kit/3/11");
      await eventually(async () => (await cameraTracks(page)).every((state) => state === "ended"), { message: "every track stopped" });
    },
  },
];
