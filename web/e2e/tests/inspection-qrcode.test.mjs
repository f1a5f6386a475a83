// The QR-code inspection in a real browser: a kit listed in two phases with a divergence, an item
// with linked items and a manual label, each recorded in order and ending with its label.
import { assert, eventually } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import {
  BOXED_KIT_ITEMS,
  caption,
  checkTitle,
  failure,
  giveDivergenceReason,
  isChecked,
  itemCard,
  listedNames,
  openInspection,
  readItem,
  readKit,
  seedLookups,
  kitMaterial,
} from "../harness/inspection.mjs";
import { printedLabels, printLabelsThenStep } from "../harness/printing.mjs";
import { closeIcons, dialogWith, searchList } from "../harness/screen.mjs";
import { typeCode } from "../harness/devices.mjs";
import { stepper } from "../harness/stepper.mjs";

const CONFERENCE = 2;
const PRINT = 3;
const FINAL = 4;

/** The back-end's records of the inspection, in the order they arrived. */
const records = (backend) =>
  backend
    .requests()
    .filter((r) => ["InspectKit", "InspectMaterial", "InspectionMaterialPrintTag"].includes(r.operationName))
    .map((r) => [r.operationName, r.variables]);

/** Picks the printer and lets the 3 s before the tag pass. */
async function printLabel(page, bridge, count) {
  await stepper.waitForStep(page, PRINT);
  await printLabelsThenStep(page, bridge, { count, next: FINAL });
}

const ITEM_TYPE = { id: 2, code: "ITEM", name: "Item" };

/** An item whose linked items are one coded blade and one code-less handle. */
const itemWithLinks = () => ({
  id: 620,
  materialId: 620,
  referenceId: 3,
  barcode: "IT-3",
  name: "Bisturi montado",
  materialType: ITEM_TYPE,
  reference: {
    id: 3,
    materialId: 620,
    name: "Bisturi montado",
    barcode: "IT-3",
    itemsCount: 2,
    linkedItem: {
      items: [
        { id: 31, name: "Lâmina 15", barcode: "IT-31", photo: null },
        { id: 32, name: "Cabo de bisturi", barcode: null, photo: null },
      ],
    },
  },
});
const manualLabel = () => ({
  id: 630,
  materialId: 630,
  referenceId: 5,
  barcode: "ML-5",
  name: "Etiqueta avulsa",
  materialType: { id: 6, code: "MANUAL_LABEL", name: "Etiqueta manual" },
  reference: { id: 5, name: "Etiqueta avulsa" },
});
const tagSeed = (id, name) => ({ data: { inspectionMaterialPrintTag: { id, name } } });

const openQrInspection = (launch, backend) => openInspection(launch, backend, "/inspection-qrcode", { beforeOpen: (page) => page.clock.install() });

export default [
  {
    name: "QR-code inspection of a kit: codes read, then the code-less items, a divergence, the record, the label and print again",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedLookups(backend);
      backend.seed("InspectMaterial", { data: { inspectMaterial: { id: 500, name: "Kit Curativo" } } });
      const { page, bridge, pageErrors } = await openQrInspection(launch, backend);

      // No scale here: the flow opens at the read step.
      await readKit(page);
      await stepper.waitForStep(page, 1);
      await page.getByTestId("kit-name").getByText("Kit Curativo").waitFor();
      assert.equal(await isChecked(page, "Campo cirúrgico"), true, "the package starts checked");
      assert.match(await caption(page), /1 item selecionado de 4 Itens/);
      assert.equal((await stepper.nextButton(page).innerText()).trim(), "Continuar");
      assert.equal(await stepper.nextButton(page).isDisabled(), true);

      // Coded items are checked only by reading them; the next button waits for both.
      assert.equal(await itemCard(page, "Tesoura Metzenbaum").getByRole("checkbox").count(), 0);
      await readItem(page, "IT-72");
      await eventually(() => isChecked(page, "Pinça Kelly"), { message: "the read item checked" });
      assert.equal(await stepper.nextButton(page).isDisabled(), true);
      await readItem(page, "IT-71");
      await eventually(() => isChecked(page, "Tesoura Metzenbaum"), { message: "the second read item checked" });
      assert.deepEqual(await listedNames(page), ["Tesoura Metzenbaum", "Pinça Kelly", "Campo cirúrgico", "Gaze dobrada"]);

      // A code of another kit names that kit.
      await readItem(page, "IT-900");
      const wrongKit = dialogWith(page, "Este item não faz parte desse Kit");
      await wrongKit.getByText("Kit Ortopedia").waitFor();
      await wrongKit.getByRole("button", { name: "Voltar" }).click();

      // Second phase: only the items without a code, counted among themselves.
      await stepper.next(page);
      await page.getByText("Confira os Itens sem Qr Code do Kit").waitFor();
      await page.getByText("Selecione os itens manualmente").waitFor();
      assert.deepEqual(await listedNames(page), ["Gaze dobrada", "Campo cirúrgico"]);
      assert.match(await caption(page), /1 item selecionado de 2 Itens/);
      assert.equal(await stepper.nextButton(page).isDisabled(), true);
      assert.equal(await stepper.index(page), 1);

      // The gauze is missing: the divergence is recorded without starting the next flow.
      const dialog = await giveDivergenceReason(page, "Item quebrado");
      await dialog.getByRole("button", { name: "Continuar assim mesmo" }).click();
      await stepper.waitForStep(page, CONFERENCE);
      await page.getByText("Inspeção Concluída com Divergência!").waitFor();
      await page.getByTestId("inspection-conference").getByText("Kit Curativo").waitFor();
      assert.equal((await stepper.nextButton(page).innerText()).trim(), "Imprimir QR Code");
      assert.equal((await stepper.prevButton(page).innerText()).trim(), "Sair");
      assert.deepEqual(records(backend), [
        [
          "InspectKit",
          {
            input: {
              id: 7,
              success: false,
              divergenceReason: "Item quebrado",
              generateFlow: false,
              kitInspectionDivergence: { missingKitItems: [{ id: 73, name: "Gaze dobrada" }], inspectionDivergenceReason: { id: 2 } },
            },
            source: KIOSK_NAME,
          },
        ],
        ["InspectMaterial", { input: { success: false, generateFlow: true, id: 500 }, source: KIOSK_NAME }],
      ]);

      // The label: a 560 by 280 image whose code is the kit's; its tag 3 s later.
      await stepper.next(page);
      await page.getByTestId("label-sheet").getByText("Quantidade: 4 itens").waitFor();
      await printLabel(page, bridge, 1);
      const [label] = printedLabels(bridge);
      assert.deepEqual([label.image.width, label.image.height, label.image.text], [560, 280, "KIT-100"]);
      assert.deepEqual(records(backend).slice(2), [["InspectionMaterialPrintTag", { id: 500, source: KIOSK_NAME }]]);

      // Print again goes back to the print step, not to the conference: no second record.
      await page.getByText("Impressão Concluída").waitFor();
      await page.getByTestId("print-again").click();
      await printLabel(page, bridge, 2);
      assert.deepEqual(
        records(backend).map(([name]) => name),
        ["InspectKit", "InspectMaterial", "InspectionMaterialPrintTag", "InspectionMaterialPrintTag"],
      );
      assert.deepEqual(backend.invalidRequests(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "QR-code listing: the boxes start checked in the kit's order, the kit's name stands beside the title, and a code read just after typing in the search is taken",
    async run({ launch, backend }) {
      seedLookups(backend, [kitMaterial({ reference: { kitItems: BOXED_KIT_ITEMS } })]);
      const { page } = await openQrInspection(launch, backend);
      await readKit(page);
      await stepper.waitForStep(page, 1);
      assert.deepEqual(await listedNames(page), ["Caixa A", "Caixa B", "Pinça Z"]);
      assert.equal(await checkTitle(page), "Confira os Itens do material Kit Curativo");

      await searchList(page, "pin");
      await eventually(async () => (await listedNames(page)).join() === "Pinça Z", { message: "the search narrows the list" });
      // The scanner's keys go to the page, not to the search field the finger left.
      await page.getByTestId("kit-name").click();
      await typeCode(page, "IT-83");
      await eventually(() => isChecked(page, "Pinça Z"), { message: "the code read after the search checked its item" });
    },
  },
  {
    name: 'QR-code inspection: a refused record shows the failure and no success, with no "×" that would leave the step waiting; the retry goes on',
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      const emptyKit = kitMaterial({ barcode: "KIT-300", reference: { kitItems: [] } });
      seedLookups(backend, [emptyKit]);
      backend.seed("InspectMaterial", [failure("INTERNAL_SERVER_ERROR", "ex-77"), { data: { inspectMaterial: { id: 500, name: "Kit Curativo" } } }]);
      const { page } = await openQrInspection(launch, backend);
      await readKit(page, "KIT-300");
      await stepper.waitForStep(page, 1);
      await stepper.next(page);
      await stepper.waitForStep(page, CONFERENCE);

      const refused = dialogWith(page, "Tente novamente");
      await refused.getByTestId("exception-id").getByText("ex-77").waitFor();
      assert.equal(await closeIcons(refused), 0, 'the failure draws no "×": behind it the step only waits for the record');
      assert.equal(await page.getByText("Inspeção Concluída com Sucesso!").count(), 0);
      assert.equal(await stepper.nextButton(page).isDisabled(), true);
      await refused.getByRole("button", { name: "Tentar novamente" }).click();
      await page.getByText("Inspeção Concluída com Sucesso!").waitFor();
      assert.deepEqual(
        backend.requests("InspectMaterial").map((r) => r.variables.input),
        [
          { success: true, generateFlow: true, id: 500 },
          { success: true, generateFlow: true, id: 500 },
        ],
      );
      assert.equal(await stepper.nextButton(page).isDisabled(), false);
    },
  },
  {
    name: "QR-code inspection of an item with linked items: the coded one read, the other ticked, a success record and the item's label",
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedLookups(backend, [itemWithLinks()]);
      backend.seed("InspectMaterial", { data: { inspectMaterial: { id: 620, name: "Bisturi montado" } } });
      backend.seed("InspectionMaterialPrintTag", tagSeed(620, "Bisturi montado"));
      const { page, bridge } = await openQrInspection(launch, backend);
      await readKit(page, "IT-3");
      await stepper.waitForStep(page, 1);
      await page.getByText("Confira os Itens Vinculados").waitFor();
      await page.getByText("Leia o QR Code dos itens vinculados, ou marque manualmente").waitFor();
      await page.getByTestId("kit-name").getByText("Bisturi montado").waitFor();
      assert.match(await caption(page), /Nenhum item selecionado de 2 Itens/);

      await readItem(page, "IT-31");
      await eventually(() => isChecked(page, "Lâmina 15"), { message: "the linked item read" });
      await stepper.next(page);
      await page.getByText("Confira os Itens sem Qr Code do Kit").waitFor();
      assert.deepEqual(await listedNames(page), ["Cabo de bisturi"]);
      await itemCard(page, "Cabo de bisturi").click();
      await stepper.next(page);
      await stepper.waitForStep(page, CONFERENCE);
      await page.getByText("Inspeção Concluída com Sucesso!").waitFor();
      await page.getByTestId("inspection-conference").getByText("(Item)", { exact: false }).waitFor();

      await stepper.next(page);
      await page.getByTestId("label-sheet").getByText("Quantidade: 2 itens").waitFor();
      await printLabel(page, bridge, 1);
      assert.equal(printedLabels(bridge)[0].image.text, "IT-3");
      assert.deepEqual(records(backend), [
        ["InspectMaterial", { input: { success: true, generateFlow: true, id: 620 }, source: KIOSK_NAME }],
        ["InspectionMaterialPrintTag", { id: 620, source: KIOSK_NAME }],
      ]);
      // An item's list of parts is not printed on paper.
      await page.getByTestId("print-again").waitFor();
      assert.equal(await page.getByTestId("print-list").count(), 0);
      assert.deepEqual(backend.invalidRequests(), []);
    },
  },
  {
    name: "QR-code inspection of a manual label: straight to the conference, one success record, its label and the end",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend, [manualLabel()]);
      backend.seed("InspectMaterial", { data: { inspectMaterial: { id: 630, name: "Etiqueta avulsa" } } });
      backend.seed("InspectionMaterialPrintTag", tagSeed(630, "Etiqueta avulsa"));
      const { page, bridge } = await openQrInspection(launch, backend);
      await readKit(page, "ML-5");
      await stepper.waitForStep(page, CONFERENCE);
      await page.getByText("Inspeção Concluída com Sucesso!").waitFor();
      await stepper.next(page);
      await printLabel(page, bridge, 1);
      assert.equal(printedLabels(bridge)[0].image.text, "ML-5");
      await stepper.expectColor(page, "green");
      assert.deepEqual(records(backend), [
        ["InspectMaterial", { input: { success: true, generateFlow: true, id: 630 }, source: KIOSK_NAME }],
        ["InspectionMaterialPrintTag", { id: 630, source: KIOSK_NAME }],
      ]);
      assert.deepEqual(backend.requests("KitItem"), []);
    },
  },
];
