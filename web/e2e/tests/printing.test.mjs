// Printing from the page in a real browser: the printer picker, manual labels from the side
// menu to the bridge, the label layouts (decoded from the PNG the page hands over), wristbands and
// the font of what prints through the web view.
import { mkdirSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { expectTextReadable } from "../harness/contrast.mjs";
import { stockedExternalMaterial } from "../harness/externalMaterial.mjs";
import { inkExtent, inkRows } from "../harness/labelImage.mjs";
import { KIOSK_NAME, signedInUser } from "../harness/fixture.mjs";
import { holdDataImages, pickPrinter, printedDocuments, printedFonts, printedLabels, printerCaptions, printerRecord } from "../harness/printing.mjs";
import { field, pickSuggestion } from "../harness/screen.mjs";
import { shellPageAt } from "../harness/shellSite.mjs";
import { materialCards, openStockPage } from "../harness/stock.mjs";
import { closeKeyboard, typeInField } from "../harness/keyboardReach.mjs";

const ARTIFACTS = fileURLToPath(new URL("../../../build/artifacts/", import.meta.url));
mkdirSync(ARTIFACTS, { recursive: true });

const PRINT_SERVER = "http://print-server.test:9100";
const ZEBRA = printerRecord("ZEBRA-CME");
const OFFICE = printerRecord("HP-OFFICE", { isShared: false });
const LABEL = { width: 560, height: 280 };

const kioskCopy = (backend, extra = {}) => ({ serverAddress: backend.url, name: KIOSK_NAME, ...extra });
const manualLabelUser = () => {
  const user = signedInUser();
  user.user.currentProfile.modules = [
    { name: "Home", path: "/home" },
    { name: "Etiqueta", path: "/manual-label" },
  ];
  return user;
};
const createdLabel = (id, name, barcode, observation = null) => ({
  id,
  name,
  observation,
  barcode,
  sequence: id,
  createdAt: "2026-01-31T13:00:00.000Z",
  updatedAt: "2026-01-31T13:00:00.000Z",
  materialType: { code: "MANUAL_LABEL", name: "Etiqueta manual" },
});
const TWO_LABELS = [createdLabel(11, "Pinça Kelly", "ML-000011", "curva"), createdLabel(12, "Cuba rim", "ML-000012")];

const stepperNext = (page) => page.getByTestId("stepper-next").click();
const dialogTitled = (page, title) => page.getByRole("dialog").filter({ hasText: title });

/** Opens the manual labels from the home screen through the side menu. */
async function openManualLabelsFromHome(page) {
  await page.goto("/home");
  await page.getByTestId("side-menu-button").click();
  const menu = page.getByTestId("side-menu");
  await menu.locator('[data-title="sidebar:inspection:manual"]').click();
  await waitForPath(page, "/manual-label");
  await page.getByTestId("manual-label-register").waitFor();
}

/**
 * Types a name, or the start of one and picks the suggestion, and an observation, on the keys,
 * each in place of what the field held.
 * @param {import("playwright-core").Page} page
 * @param {string} name
 * @param {string} [observation]
 * @param {{ pick?: string }} [options]
 */
async function typeEntry(page, name, observation, { pick } = {}) {
  if (pick) await pickSuggestion(page, "name", name, pick);
  else await typeInField(page, field(page, "name"), name, { clear: true });
  if (observation !== undefined) await typeInField(page, page.locator('textarea[name="observation"]'), observation, { clear: true });
  await closeKeyboard(page);
}

/** Types one name and creates its label, which opens the print step. */
async function reachPrintStep(page, backend, labels = [createdLabel(21, "Gaze", "ML-000021")]) {
  backend.seed("CreateManualLabels", { data: { createManualLabels: labels } });
  await page.goto("/manual-label");
  await typeEntry(page, "Gaze");
  await stepperNext(page);
  await page.getByTestId("manual-label-print").waitFor();
}

const PICKER_CASES = [
  {
    name: "listing",
    // The listing answers only once the spinner has been seen.
    answer: (listed) => listed.then(() => ({ value: [ZEBRA] })),
    check: async (page, answerListing) => {
      await page.getByTestId("manual-label-print-spinner").waitFor();
      assert.equal(await page.getByTestId("printer-picker").count(), 0);
      answerListing();
      assert.deepEqual(await printerCaptions(page), ["ZEBRA-CME"]);
      assert.equal(await page.getByTestId("manual-label-print-spinner").count(), 0);
    },
  },
  {
    name: "none shared",
    answer: { value: [OFFICE] },
    check: async (page) => page.getByText("Nenhuma impressora conectada").waitFor(),
  },
  {
    name: "four printers",
    answer: { value: ["A", "B", "C"].map((n) => printerRecord(`ZEBRA-${n}`)).concat(printerRecord("ZEBRA-D", { shareName: "" })) },
    check: async (page) => {
      assert.deepEqual(await printerCaptions(page), ["ZEBRA-A", "ZEBRA-B", "ZEBRA-C", "ZEBRA-D"]);
      const columns = await page.getByTestId("printer-picker").evaluate((grid) => getComputedStyle(grid).gridTemplateColumns.split(" ").length);
      assert.equal(columns, 3);
    },
  },
  {
    name: "listing failure",
    answer: { error: "Failed to list printers: PowerShell exited with 1" },
    check: async (page) => {
      const failure = dialogTitled(page, "Erro ao listar impressoras");
      await failure.getByText("Um erro ocorreu ao listar as impressoras, entre em contato com o suporte").waitFor();
      assert.equal(await page.getByTestId("printer-button").count(), 0);
    },
  },
];

export default [
  {
    timeoutMs: 150_000,
    name: "manual labels: from the home menu, picked and typed names with an observation, CreateManualLabels, one print_zpl per label in order",
    async run({ launch, backend }) {
      backend.seed("ManualLabelNames", {
        data: {
          manualLabelNames: [
            { id: 1, name: "Pinça Kelly" },
            { id: 2, name: "Tesoura Metzenbaum" },
          ],
        },
      });
      backend.seed("CreateManualLabels", { data: { createManualLabels: TWO_LABELS } });
      const { page, bridge, pageErrors } = await launch({
        authUser: manualLabelUser(),
        localConfig: kioskCopy(backend, { printServerAddress: PRINT_SERVER }),
        answers: { list_printers: { value: [OFFICE, ZEBRA] }, print_zpl: { value: null } },
      });
      await openManualLabelsFromHome(page);

      // Next stays off until a name is typed.
      assert.equal(await page.getByTestId("stepper-next").isDisabled(), true);

      // A name with an observation; then one typed and not added.
      await typeEntry(page, "pin", "  curva ", { pick: "Pinça Kelly" });
      await page.getByTestId("manual-label-add").click();
      await eventually(async () => (await page.getByTestId("manual-label-item").count()) === 1, { message: "one entry" });
      assert.equal(await field(page, "name").inputValue(), "");
      assert.match(await page.getByTestId("manual-label-item").innerText(), /PINÇA KELLY\s+CURVA/i);
      await typeEntry(page, " Cuba rim ");
      await stepperNext(page);

      await page.getByTestId("manual-label-print").waitFor();
      assert.deepEqual(
        backend.requests("CreateManualLabels").map((r) => r.variables),
        [{ createManualLabelsInput: { items: [{ name: "Pinça Kelly", observation: "curva" }, { name: "Cuba rim" }] }, source: KIOSK_NAME }],
      );
      // Shared printers only; the listing carries the print server.
      assert.deepEqual(await printerCaptions(page), ["ZEBRA-CME"]);
      assert.deepEqual(bridge.callsOf("list_printers").at(-1).args, { printServer: PRINT_SERVER });
      await pickPrinter(page, "ZEBRA-CME");
      await page.getByTestId("manual-label-done").waitFor();
      await page.getByText("Impressão Concluída").waitFor();
      await expectTextReadable(page, "the manual labels' final step");

      const printed = printedLabels(bridge);
      assert.deepEqual(
        printed.map(({ printer, labelWidth, labelHeight, printServer, image }) => ({ printer, labelWidth, labelHeight, printServer, ...image })),
        TWO_LABELS.map((label) => ({ printer: ZEBRA, labelWidth: 560, labelHeight: 280, printServer: PRINT_SERVER, ...LABEL, text: label.barcode })),
      );

      // Print again goes back to the same labels; "create another" starts over with an empty form.
      await page.getByTestId("manual-label-print-again").click();
      await pickPrinter(page, "ZEBRA-CME");
      await page.getByTestId("manual-label-done").waitFor();
      assert.equal(bridge.callsOf("print_zpl").length, 4);
      assert.equal(backend.requests("CreateManualLabels").length, 1);
      assert.equal((await page.getByTestId("stepper-next").innerText()).trim(), "Criar nova etiqueta");
      assert.equal((await page.getByTestId("stepper-prev").innerText()).trim(), "Sair");
      await stepperNext(page);
      await page.getByTestId("manual-label-register").waitFor();
      assert.equal(await field(page, "name").inputValue(), "");
      assert.equal(await page.getByTestId("manual-label-item").count(), 0);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    timeoutMs: 150_000,
    name: "manual labels: entries, a too long observation, removal and a failed CreateManualLabels that keeps the entries",
    async run({ launch, backend }) {
      backend.seed("CreateManualLabels", { errors: [{ message: "boom", code: "INTERNAL", exceptionId: "EXC-77" }] });
      const { page } = await launch({ authUser: manualLabelUser(), answers: { list_printers: { value: [ZEBRA] } } });
      await page.goto("/manual-label");
      await page.getByTestId("manual-label-register").waitFor();
      // The material is required, the observation is not.
      const requiredMarks = (caption) => page.getByTestId("manual-label-register").locator("label", { hasText: caption }).getByTestId("required-mark").count();
      assert.deepEqual(
        [await requiredMarks("Selecione ou digite o material"), await requiredMarks("Observação")],
        [1, 0],
        "required marks of material and observation",
      );
      // The observation field takes 30 characters at most.
      await typeEntry(page, "Campo", "a".repeat(31));
      assert.equal((await page.locator('textarea[name="observation"]').inputValue()).length, 30);

      for (const [name, observation] of [
        ["Campo", "   "],
        ["Bacia", "grande"],
      ]) {
        await typeEntry(page, name, observation);
        await page.getByTestId("manual-label-add").click();
      }
      await eventually(async () => (await page.getByTestId("manual-label-items-count").innerText()) === "2", { message: "two entries" });
      // Removing an entry also empties the fields being typed.
      await typeEntry(page, "Cuba", "x");
      await page.getByTestId("manual-label-item").filter({ hasText: "BACIA" }).getByRole("button", { name: "Remover" }).click();
      await eventually(async () => (await page.getByTestId("manual-label-item").count()) === 1, { message: "one entry left" });
      assert.equal(await field(page, "name").inputValue(), "");
      assert.equal(await page.locator('textarea[name="observation"]').inputValue(), "");

      await stepperNext(page);
      await page.getByText("EXC-77").waitFor();
      assert.deepEqual(
        backend.requests("CreateManualLabels").map((r) => r.variables.createManualLabelsInput),
        [{ items: [{ name: "Campo" }] }],
      );
      assert.equal(await page.getByTestId("manual-label-print").count(), 0);
      assert.equal(await page.getByTestId("manual-label-item").count(), 1);
    },
  },
  {
    timeoutMs: 150_000,
    name: "manual labels: a failure on the first of two labels sends no second one and shows the print error; the picker returns",
    async run({ launch, backend }) {
      let sent = 0;
      const { page, bridge } = await launch({
        authUser: manualLabelUser(),
        answers: {
          list_printers: { value: [ZEBRA] },
          print_zpl: () => (++sent === 1 ? { error: "Failed to print: printer offline" } : { value: null }),
        },
      });
      await reachPrintStep(page, backend, TWO_LABELS);
      await pickPrinter(page, "ZEBRA-CME");
      const failure = dialogTitled(page, "Erro ao imprimir");
      await failure.waitFor();
      await failure.getByText("Um erro ocorreu ao imprimir o código, entre em contato com o suporte").waitFor();
      assert.equal(bridge.callsOf("print_zpl").length, 1);
      assert.equal(printedLabels(bridge)[0].image.text, "ML-000011");
      await failure.getByRole("button").last().click();
      await printerCaptions(page);
      assert.equal(await page.getByTestId("manual-label-done").count(), 0);
      // Chosen anew, both labels go.
      await pickPrinter(page, "ZEBRA-CME");
      await page.getByTestId("manual-label-done").waitFor();
      assert.deepEqual(
        printedLabels(bridge).map((label) => label.image.text),
        ["ML-000011", "ML-000011", "ML-000012"],
      );
    },
  },
  {
    timeoutMs: 90_000,
    name: "manual labels: a label whose code is too long for a QR image prints without the image, after the failure's console line",
    async run({ launch, backend }) {
      const longCode = `ML-${"a".repeat(3000)}`;
      const { page, bridge } = await launch({ authUser: manualLabelUser(), answers: { list_printers: { value: [ZEBRA] }, print_zpl: { value: null } } });
      /** @type {string[]} */
      const consoleLines = [];
      page.on("console", (message) => consoleLines.push(message.text()));
      await reachPrintStep(page, backend, [createdLabel(21, "Gaze", longCode), createdLabel(22, "Campo", "ML-000022")]);
      await printerCaptions(page);
      await eventually(async () => !(await page.getByTestId("printer-button").isDisabled()), { message: "the printer pressable without that image" });
      assert.ok(
        consoleLines.some((line) => line.startsWith(`Failed to generate QR code for ${longCode}: `)),
        `the failure's console line (logged: ${consoleLines.map((line) => line.slice(0, 60)).join(" | ")})`,
      );
      assert.equal(await page.getByTestId("manual-label").first().locator('img[alt^="QR Code"]').count(), 0, "no image for the long code");
      await pickPrinter(page, "ZEBRA-CME");
      await page.getByTestId("manual-label-done").waitFor();
      assert.deepEqual(
        printedLabels(bridge).map(({ labelWidth, labelHeight, image }) => [labelWidth, labelHeight, image.text]),
        [
          [560, 280, null],
          [560, 280, "ML-000022"],
        ],
      );
    },
  },
  ...PICKER_CASES.map(({ name, answer, check }) => ({
    timeoutMs: 150_000,
    name: `printer picker: ${name}`,
    async run({ launch, backend }) {
      /** @type {() => void} */
      let answerListing = () => {};
      const listed = new Promise((resolve) => (answerListing = () => resolve(undefined)));
      const { page } = await launch({ authUser: manualLabelUser(), answers: { list_printers: typeof answer === "function" ? () => answer(listed) : answer } });
      await reachPrintStep(page, backend);
      await check(page, answerListing);
    },
  })),
  {
    timeoutMs: 150_000,
    name: "printer picker: development mode shows the simulator and prints without any command; leaving returns home",
    async run({ launch, backend }) {
      // Development mode: one simulated printer, printing succeeds, no command is sent.
      const { page, bridge } = await launch({
        authUser: manualLabelUser(),
        localConfig: kioskCopy(backend, { environment: { printer: "development" } }),
      });
      await page.goto("/home");
      await reachPrintStep(page, backend);
      assert.deepEqual(await printerCaptions(page), ["Simulador"]);
      await pickPrinter(page, "Simulador");
      await page.getByTestId("manual-label-done").waitFor();
      assert.deepEqual(
        bridge.calls.filter((c) => /print|printers/.test(c.cmd)),
        [],
      );
      // Leaving goes back to where the person came from.
      await page.getByTestId("stepper-prev").click();
      await waitForPath(page, "/home");
    },
  },
  ...[
    { name: "with the print server", printServerAddress: PRINT_SERVER, first: { printServer: PRINT_SERVER } },
    { name: "without a print server", printServerAddress: undefined, first: { printServer: undefined } },
  ].map(({ name, printServerAddress, first }) => ({
    name: `wristband ${name}: print_wristband with the print server argument, then without it; a failure comes back with its text`,
    async run({ launch, backend }) {
      const { page, bridge } = await launch({
        authUser: signedInUser(),
        localConfig: kioskCopy(backend, printServerAddress ? { printServerAddress } : {}),
        answers: { list_printers: { value: [ZEBRA] }, print_wristband: { value: null } },
      });
      await page.goto(shellPageAt("/__shell/wristband"));
      await pickPrinter(page, "ZEBRA-CME");
      await eventually(async () => (await page.getByTestId("print-outcome").innerText()) === "printed", { message: "printed" });
      const params = { name: "José da Conceição", eye: "OD", surgeryTypeName: "Catarata", birth: "1950-03-04", qrCode: "PAT-0042" };
      // The page's own hook and the picker's each list once.
      assert.deepEqual(
        bridge.callsOf("list_printers").map((call) => call.args),
        Array(2).fill({ printServer: printServerAddress }),
      );
      assert.deepEqual(
        bridge.callsOf("print_wristband").map((call) => call.args),
        [
          { printer: ZEBRA, params, ...first },
          { printer: ZEBRA, params },
        ],
      );
      bridge.answer("print_wristband", { error: "Failed to print wristband: share not found" });
      await pickPrinter(page, "ZEBRA-CME");
      await eventually(async () => (await page.getByTestId("print-outcome").innerText()) === "failed: Failed to print wristband: share not found", {
        message: "the failure text",
      });
    },
  })),
  {
    name: "web-view prints: an external material's tag and receipt printed again from the stock list print in the page's Inter face",
    timeoutMs: 120_000,
    async run(fixture) {
      const { backend } = fixture;
      const material = stockedExternalMaterial({ name: "motor ortopédico", description: "com bateria" });
      backend.seed("ExternalMaterialsWithPagination", { data: { externalMaterialsWithPagination: { total: 1, list: [material] } } });
      backend.seed("ExternalMaterial", { data: { externalMaterial: material } });
      const { page, pageErrors } = await openStockPage(fixture, "/stock-list/external-materials", { prints: true });

      await materialCards(page).filter({ hasText: material.name }).click();
      const dialog = page.getByRole("dialog").filter({ has: page.getByTestId("external-material-footer") });
      await dialog.getByRole("button", { name: "Imprimir Material Externo" }).click();
      const choice = dialog.getByTestId("external-material-reprint");
      for (const [count, button] of [
        [1, "Imprimir etiqueta novamente"],
        [2, "Imprimir comprovante"],
      ]) {
        await choice.getByRole("button", { name: button }).click();
        await eventually(async () => (await printedDocuments(page)).length === count, { message: `${button}: printed` });
        await choice.waitFor();
      }
      const [tag, receipt] = await printedFonts(page);
      for (const { what, faces } of [
        { what: "the tag", faces: tag },
        { what: "the receipt", faces: receipt },
      ]) {
        // The frame react-to-print prints holds the page's Inter faces, loaded before it prints.
        const inter = faces.filter((face) => face.family === "Inter");
        assert.ok(
          inter.length > 0 && inter.some((face) => face.status === "loaded") && inter.every((face) => face.status !== "error"),
          `${what} prints with Inter loaded (faces of its frame: ${JSON.stringify(faces)})`,
        );
      }
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    timeoutMs: 150_000,
    name: "label layouts: 560 by 280, 115 px QR codes without quiet zone, one-line texts, dates and expiry; pressable once the codes are drawn",
    async run({ launch }) {
      const { page, bridge } = await launch({ authUser: signedInUser(), answers: { list_printers: { value: [ZEBRA] }, print_zpl: { value: null } } });
      await holdDataImages(page);
      await page.clock.setFixedTime(new Date(2026, 0, 31, 10, 0, 0));
      await page.goto(shellPageAt("/__shell/labels"));
      await printerCaptions(page);
      // While the codes are not drawn, nothing can print.
      assert.equal(await page.getByTestId("labels-ready").innerText(), "drawing");
      assert.equal(await page.getByTestId("printer-button").isDisabled(), true);
      await page.evaluate(() => window.releaseImages());
      await eventually(async () => (await page.getByTestId("labels-ready").innerText()) === "ready", { message: "codes drawn" });
      assert.equal(await page.getByTestId("printer-button").isDisabled(), false);

      const layout = await page.getByTestId("label-sheet").evaluate((sheet) =>
        Array.from(sheet.children).map((label) => {
          const box = label.getBoundingClientRect();
          const qr = label.querySelector('img[alt^="QR Code"]');
          let cornerDark = null;
          if (qr) {
            const canvas = document.createElement("canvas");
            canvas.width = qr.naturalWidth;
            canvas.height = qr.naturalHeight;
            const context = canvas.getContext("2d");
            context.drawImage(qr, 0, 0);
            cornerDark = context.getImageData(0, 0, 1, 1).data[0] < 64;
          }
          /** Where one character of a line reaches across, on screen. @param {Element} line @param {number} at */
          const columns = (line, at) => {
            const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
            let node = walker.nextNode();
            let start = at;
            while (node && start >= (node.textContent ?? "").length) {
              start -= (node.textContent ?? "").length;
              node = walker.nextNode();
            }
            const range = document.createRange();
            range.setStart(node, start);
            range.setEnd(node, start + 1);
            const rect = range.getBoundingClientRect();
            return { left: rect.left - box.left, right: rect.right - box.left };
          };
          const lines = Array.from(label.querySelectorAll("[data-print-text]")).map((line) => {
            const row = line.parentElement.getBoundingClientRect();
            const range = document.createRange();
            range.selectNodeContents(line);
            const ink = range.getBoundingClientRect();
            const accented = line.textContent.indexOf("ú");
            const band = line.parentElement.parentElement.getBoundingClientRect();
            return {
              text: line.textContent,
              oneLine: line.getBoundingClientRect().height <= parseFloat(getComputedStyle(line).lineHeight) + 1,
              // Where the row sits in the label and where its text reaches across, on screen.
              row: { top: Math.ceil(row.top - box.top), bottom: Math.floor(row.bottom - box.top) },
              inBand: row.bottom <= band.bottom + 0.5,
              across: { left: ink.left - box.left, right: ink.right - box.left },
              // An accented capital and the plain one before it ("RÚ"), where the line has one.
              ...(accented > 0 ? { plain: columns(line, accented - 1), accented: columns(line, accented) } : {}),
            };
          });
          // Texts (blocks and flex items) that reach past the box that clips them: on paper they would be cut off.
          const cut = Array.from(label.querySelectorAll("p, span"))
            .filter((text) => {
              let clip = text.parentElement;
              while (clip !== label && getComputedStyle(clip).overflow === "visible") clip = clip.parentElement;
              return text.getBoundingClientRect().bottom > clip.getBoundingClientRect().bottom + 0.5;
            })
            .map((text) => text.textContent);
          return {
            width: Math.round(box.width),
            height: Math.round(box.height),
            cut,
            logo: label.querySelector('img[alt="Logo"]')?.naturalWidth > 0,
            qr: qr ? { width: qr.naturalWidth, height: qr.naturalHeight, cornerDark } : null,
            lines,
            text: label.innerText.replace(/\s+/g, " ").trim(),
          };
        }),
      );
      await page.getByTestId("label-sheet").screenshot({ path: `${ARTIFACTS}label-layout.png` });
      // The manual labels as the screen draws them, for the first line's ink.
      const labelsOnScreen = page.getByTestId("label-sheet").locator(":scope > *");
      const [manualOnScreen, bareOnScreen] = await Promise.all([2, 3].map(async (index) => (await labelsOnScreen.nth(index).screenshot()).toString("base64")));

      assert.deepEqual(
        layout.map(({ width, height, logo, qr }) => ({ width, height, logo, qr })),
        [
          { ...LABEL, logo: true, qr: { width: 115, height: 115, cornerDark: true } },
          { ...LABEL, logo: true, qr: { width: 115, height: 115, cornerDark: true } },
          { ...LABEL, logo: true, qr: { width: 115, height: 115, cornerDark: true } },
          { ...LABEL, logo: true, qr: null },
        ],
      );
      const [kit, item, manual, bare] = layout;
      assert.match(kit.text, /QUANTIDADE: 12 ITENS/);
      assert.match(kit.text, /DATA ATUAL: 31\/01\/2026 - VALIDADE: 28\/02\/2026/);
      assert.match(kit.text, /INSPECIONADO POR: ANA SOUZA/);
      // A long name gives way: the material labels' dates and inspector are never cut off.
      assert.deepEqual([kit.cut, item.cut], [[], []], "every line of the material labels inside their boxes");
      assert.doesNotMatch(item.text, /QUANTIDADE/);
      // Material labels carry no print marks; every manual label line is one line high.
      assert.deepEqual([kit.lines, item.lines], [[], []]);
      assert.deepEqual(
        manual.lines.map((line) => [line.text, line.oneLine]),
        [
          ["Material: Compressa cirúrgica estéril de algodão com nome muito longo para uma linha", true],
          ["Observação: Lote aberto na sala três hoje", true],
          ["Data:31/01/2026-Validade: 28/02/2026", true],
          ["Tipo: Manual", true],
          ["Responsável: Ana Souza", true],
        ],
      );
      assert.deepEqual(
        [...manual.lines, ...bare.lines].filter((line) => !line.inBand).map((line) => line.text),
        [],
        "every manual label line inside its text band",
      );
      assert.deepEqual(
        bare.lines.map((line) => line.text),
        ["Material: Pinça cirúrgica", "Data:10/03/2026-Validade: 10/04/2026", "Tipo: Manual"],
      );

      await pickPrinter(page, "ZEBRA-CME");
      await eventually(async () => (await page.getByTestId("print-outcome").innerText()) === "printed", { message: "printed" });
      assert.deepEqual(await page.locator("[data-print-text]").evaluateAll((marked) => marked.filter((element) => element.style.transform !== "").length), 0);
      // Printed in the screen's font: each manual line but the clamped first one spans what it spans on screen.
      const printedManual = bridge.callsOf("print_zpl")[2].args.base64Image;
      for (const { text: lineText, row, across } of manual.lines.slice(1)) {
        const ink = inkExtent(printedManual, row.top, row.bottom);
        assert.ok(
          ink && Math.abs(ink.left - across.left) <= 3 && Math.abs(ink.right - across.right) <= 3,
          `${lineText}: printed ${JSON.stringify(ink)}, on screen ${JSON.stringify(across)}`,
        );
      }
      // The clamped first line, long or short (with a cedilla under it), prints whole inside its
      // box: its ink reaches from the same top to the same bottom as on screen (a cut shows as ink
      // that starts lower and stops at the box's edge).
      for (const [label, onScreen, printed] of [
        [manual, manualOnScreen, printedManual],
        [bare, bareOnScreen, bridge.callsOf("print_zpl")[3].args.base64Image],
      ]) {
        const [{ text: lineText, row }] = label.lines;
        const screenInk = inkRows(onScreen, row.top, row.bottom);
        const printedInk = inkRows(printed, row.top, row.bottom);
        assert.ok(
          screenInk && printedInk && Math.abs(printedInk.top - screenInk.top) <= 1 && Math.abs(printedInk.bottom - screenInk.bottom) <= 1,
          `${lineText}: printed rows ${JSON.stringify(printedInk)}, on screen ${JSON.stringify(screenInk)} in its box ${JSON.stringify(row)}`,
        );
      }
      // The mark over the 22 px line's capital "Ú" shows whole, on screen and on paper: a whole
      // acute rises 5 px above the plain capitals at that size; the line's box cuts a shorter one.
      const [{ row, plain, accented }] = bare.lines;
      const accentTops = [bareOnScreen, bridge.callsOf("print_zpl")[3].args.base64Image].map((image) => {
        const capital = inkRows(image, row.top, row.bottom, plain);
        const mark = inkRows(image, row.top, row.bottom, accented);
        return { whole: !!capital && !!mark && mark.top <= capital.top - 5, accent: mark?.top, capital: capital?.top };
      });
      assert.deepEqual(
        accentTops.map(({ whole }) => whole),
        [true, true],
        `"Ú" and "R" from rows ${JSON.stringify(accentTops)} (on screen, printed), in the line's box ${JSON.stringify(row)}`,
      );
      // What the printer receives, beside the screenshot of what the screen shows.
      bridge
        .callsOf("print_zpl")
        .forEach(({ args }, index) => writeFileSync(`${ARTIFACTS}label-printed-${index + 1}.png`, Buffer.from(args.base64Image, "base64")));
      assert.deepEqual(
        printedLabels(bridge).map(({ labelWidth, labelHeight, image }) => [labelWidth, labelHeight, image.width, image.height, image.text]),
        [
          [560, 280, 560, 280, "KIT-0001"],
          [560, 280, 560, 280, "ITEM-0002"],
          [560, 280, 560, 280, "ML-000123"],
          [560, 280, 560, 280, null],
        ],
      );
    },
  },
];
