// The batch inspection in a real browser: three kits read, loose items put into their kits,
// code-less items ticked, one reason per incomplete kit, three labels and the final records.
import { steppingClock, stopRunningClock } from "../harness/clock.mjs";
import { afterRenders, assert, eventually } from "../harness/expect.mjs";
import { typeCode } from "../harness/devices.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { openInspection, seedLookups } from "../harness/inspection.mjs";
import { printedLabels, printLabelsThenStep } from "../harness/printing.mjs";
import { chooseOption, closeDialog, closeIcons, dialogWith, isFocused } from "../harness/screen.mjs";
import { sentVariables } from "../harness/sentRequests.mjs";
import { stepper } from "../harness/stepper.mjs";

const entry = (id, name, { barcode = null, isPackage = false } = {}) => ({ id, name, isPackage, barcode: null, material: { barcode, name, photo: null } });

/** A kit as `Material` answers it, with its entries. */
function kit(id, barcode, name, kitItems) {
  const materialId = 500 + id;
  return {
    id: materialId,
    materialId,
    referenceId: id,
    barcode,
    name,
    itemsCount: kitItems.length,
    materialType: { id: 1, code: "KIT", name: "Kit" },
    reference: { id, materialId, name, barcode, itemsCount: kitItems.length, hasDivergence: false, kitItems },
  };
}
/** A kit item's own material record, naming its kit. */
const kitItem = (id, barcode, name, owner) => ({
  id: 900 + id,
  barcode,
  name,
  materialType: { id: 4, code: "KIT_ITEM", name: "Item do kit" },
  reference: { id, name, kit: { id: owner.referenceId, name: owner.name } },
});

const CURATIVO = kit(11, "KIT-A", "Kit Curativo", [entry(111, "Tesoura", { barcode: "IT-A1" }), entry(112, "Gaze dobrada")]);
const SUTURA = kit(12, "KIT-B", "Kit Sutura", [entry(121, "Porta-agulha", { barcode: "IT-B1" }), entry(122, "Pinça Adson", { barcode: "IT-B2" })]);
const PARTO = kit(13, "KIT-C", "Kit Parto", [
  entry(131, "Clampe", { barcode: "IT-C1" }),
  entry(132, "Campo fenestrado"),
  entry(133, "Caixa", { isPackage: true }),
]);
const MATERIALS = [
  CURATIVO,
  SUTURA,
  PARTO,
  kitItem(111, "IT-A1", "Tesoura", CURATIVO),
  kitItem(121, "IT-B1", "Porta-agulha", SUTURA),
  kitItem(122, "IT-B2", "Pinça Adson", SUTURA),
  kitItem(131, "IT-C1", "Clampe", PARTO),
];

const kitCard = (page, name) => page.getByTestId("material-card").filter({ hasText: name });
const counterOf = async (page, name) => (await kitCard(page, name).getByTestId("kit-item-counter").innerText()).replace(/\s+/g, " ").trim();
const sectionNames = async (page, section) =>
  (await page.getByTestId(section).getByTestId("material-card").allInnerTexts()).map((text) => text.split("\n")[0].trim());
const highlightPhase = async (page, name) =>
  Number(
    await page
      .getByTestId("read-highlight")
      .filter({ has: kitCard(page, name) })
      .getAttribute("data-phase"),
  );

/** Reads a code at a read step and waits until the step listens again. */
async function read(page, code, settled) {
  await page.getByTestId("qr-read-step").waitFor();
  await typeCode(page, code);
  await eventually(settled, { message: `${code} handled` });
}

export default [
  {
    name: "batch inspection: three kits, loose items into their kits, two reasons, three labels, final records sent once",
    timeoutMs: 200_000,
    async run({ launch, backend }) {
      seedLookups(backend, MATERIALS);
      backend.seed("InspectKit", { data: { inspectKit: { id: 1, name: "Kit" } } });
      const { page, bridge, pageErrors } = await openInspection(launch, backend, "/inspection-batch", { beforeOpen: (page) => page.clock.install() });
      const sentTags = sentVariables(page, "InspectionMaterialPrintTag");

      // Kits first; a kit read twice is refused and kept once.
      await page.getByText("Leia o código do Kit").waitFor();
      assert.equal(await stepper.nextButton(page).isDisabled(), true);
      for (const [code, count] of [
        ["KIT-A", 1],
        ["KIT-B", 2],
        ["KIT-C", 3],
      ])
        await read(page, code, async () => (await page.getByTestId("material-card").count()) === count);
      await typeCode(page, "KIT-A");
      await dialogWith(page, "Kit já foi lido nessa Inspeção").getByRole("button", { name: "Voltar" }).click();
      assert.equal(await page.getByTestId("material-card").count(), 3);
      await kitCard(page, "Kit Parto").getByText("3 itens").waitFor();
      assert.equal((await stepper.nextButton(page).innerText()).trim(), "Inspecionar Materiais");
      await stepper.next(page);
      await stepper.waitForStep(page, 1);

      // A loose item highlights its kit and holds the step for 2 s. The page's time moves only
      // while the test waits, so a slow machine cannot end the hold while the test looks at it.
      await page.getByText("Leia o código dos Itens").waitFor();
      await stopRunningClock(page);
      await steppingClock(page, () => read(page, "IT-A1", async () => (await sectionNames(page, "batch-conferred")).includes("Kit Curativo")));
      assert.ok((await highlightPhase(page, "Kit Curativo")) > 0, "the kit of the item read is highlighted");
      await steppingClock(page, () => page.getByText("Coloque o item no kit destacado antes de prosseguir").waitFor());
      assert.equal(await stepper.nextButton(page).isDisabled(), true);

      // An item of another kit, read while the first is highlighted, goes into its own kit and takes the highlight.
      await steppingClock(page, () => read(page, "IT-B1", async () => (await counterOf(page, "Kit Sutura")).startsWith("1 de 2")));
      assert.ok((await highlightPhase(page, "Kit Sutura")) > 0);
      assert.equal(await highlightPhase(page, "Kit Curativo"), 0);
      assert.equal(await counterOf(page, "Kit Curativo"), "1 de 1 Item");
      await page.clock.fastForward(2100);
      await page.clock.resume();
      await page.getByText("Aponte o leitor para o item, e guarde no kit correto").waitFor();
      await read(page, "IT-C1", async () => (await sectionNames(page, "batch-conferred")).includes("Kit Parto"));
      assert.deepEqual(await sectionNames(page, "batch-pending"), ["Kit Sutura"]);
      await page.clock.fastForward(2100);
      // An item read twice: the message names the kit it went into.
      await typeCode(page, "IT-A1");
      await dialogWith(page, 'Este item pertence ao kit "Kit Curativo"').getByRole("button", { name: "Voltar" }).click();

      // Code-less items: the package counts at once; the rest ticked by sight in the kit's list.
      await stepper.next(page);
      await stepper.waitForStep(page, 2);
      await page.getByText("Itens sem QR Code").waitFor();
      assert.equal(await counterOf(page, "Kit Parto"), "2 de 3 Itens");
      await kitCard(page, "Kit Parto").click();
      const list = page.getByRole("dialog").filter({ has: page.getByTestId("kit-items-dialog") });
      await list.getByTestId("kit-dialog-item").filter({ hasText: "Campo fenestrado" }).click();
      await list.getByRole("button", { name: "Confirmar" }).click();
      await eventually(async () => (await sectionNames(page, "batch-conferred")).includes("Kit Parto"), { message: "the ticked kit conferred" });
      assert.deepEqual(await sectionNames(page, "batch-pending"), ["Kit Sutura", "Kit Curativo"]);

      // Two kits incomplete: a reason for only one takes the wizard back and sends nothing.
      await stepper.next(page);
      const reasons = dialogWith(page, "Não conseguiu inspecionar todos os itens?");
      await reasons.getByText("KIT - Kit Sutura").waitFor();
      await reasons.getByText("KIT - Kit Curativo").waitFor();
      await chooseOption(page, "inspectionDivergenceReason_12", "Item quebrado");
      await reasons.getByRole("button", { name: "Continuar assim mesmo" }).click();
      await stepper.waitForStep(page, 1);
      assert.deepEqual(backend.requests("InspectKit"), []);
      await stepper.next(page);
      await stepper.waitForStep(page, 2);
      await stepper.next(page);
      await chooseOption(page, "inspectionDivergenceReason_12", "Item quebrado");
      await chooseOption(page, "inspectionDivergenceReason_11", "Item quebrado");
      await reasons.getByRole("button", { name: "Continuar assim mesmo" }).click();
      await stepper.waitForStep(page, 3);
      await page.getByText("Inspeção Concluída com Divergência!").waitFor();
      const divergence = (id, missing) => ({
        input: {
          id,
          success: false,
          divergenceReason: "Item quebrado",
          generateFlow: true,
          kitInspectionDivergence: { inspectionDivergenceReason: { id: 2 }, missingKitItems: missing },
        },
        source: KIOSK_NAME,
      });
      assert.deepEqual(
        backend.requests("InspectKit").map((r) => r.variables),
        [divergence(12, [{ id: 122, name: "Pinça Adson" }]), divergence(11, [{ id: 112, name: "Gaze dobrada" }])],
      );

      // Three labels, in the list's order; the way back here leaves the wizard.
      await stepper.next(page);
      await stepper.waitForStep(page, 4);
      assert.equal((await stepper.prevButton(page).innerText()).trim(), "Sair");
      assert.equal(await stepper.prevButton(page).isDisabled(), false);
      const printAll = async (count) => {
        await printLabelsThenStep(page, bridge, { count, next: 5 });
        await page.getByText("Impressão Concluída").waitFor();
      };
      await printAll(3);
      assert.deepEqual(
        printedLabels(bridge).map((label) => [label.image.width, label.image.height, label.image.text]),
        [
          [560, 280, "KIT-B"],
          [560, 280, "KIT-C"],
          [560, 280, "KIT-A"],
        ],
      );
      // One tag per label, sent in the list's order; sent at once, they may arrive in any order.
      assert.deepEqual(
        sentTags.map((variables) => variables.id),
        [512, 513, 511],
      );
      assert.deepEqual(
        backend
          .requests("InspectionMaterialPrintTag")
          .map((r) => r.variables.id)
          .sort(),
        [511, 512, 513],
      );
      // The final record: only the kit conferred without divergence.
      assert.deepEqual(
        backend
          .requests("InspectKit")
          .slice(2)
          .map((r) => r.variables.input),
        [{ success: true, generateFlow: true, id: 13 }],
      );

      // Print again, back through the final step: labels and tags again, the records not.
      await page.getByTestId("print-again").click();
      await stepper.waitForStep(page, 4);
      await printAll(6);
      assert.equal(backend.requests("InspectionMaterialPrintTag").length, 6);
      assert.equal(backend.requests("InspectKit").length, 3);
      assert.deepEqual(backend.invalidRequests(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "left alone, the first kit's reason field gets the focus; a second kit's reason list opened at once stays open past that focus",
    timeoutMs: 120_000,
    async run({ launch, backend }) {
      seedLookups(backend, MATERIALS);
      const { page, pageErrors } = await openInspection(launch, backend, "/inspection-batch", { beforeOpen: (page) => page.clock.install() });
      await page.getByText("Leia o código do Kit").waitFor();
      await read(page, "KIT-A", async () => (await page.getByTestId("material-card").count()) === 1);
      await read(page, "KIT-B", async () => (await page.getByTestId("material-card").count()) === 2);
      await stepper.next(page);
      await stepper.waitForStep(page, 1);
      await stepper.next(page);
      await stepper.waitForStep(page, 2);
      // From the dialog's opening the page's time moves only with the test's steps.
      await stopRunningClock(page);
      const reasons = dialogWith(page, "Não conseguiu inspecionar todos os itens?");
      const firstReason = page.getByTestId("select-trigger-inspectionDivergenceReason_11");
      const secondReason = page.getByTestId("select-trigger-inspectionDivergenceReason_12");
      // Left alone, the first kit's reason field gets the focus half a second after the opening.
      await steppingClock(page, () => stepper.next(page));
      await reasons.getByText("KIT - Kit Curativo").waitFor();
      await page.clock.runFor(600);
      assert.equal(await isFocused(firstReason), true, "the first reason field focused");
      await closeDialog(reasons);
      await reasons.waitFor({ state: "detached" });

      await steppingClock(page, () => stepper.next(page));
      const broken = page.getByRole("option", { name: "Item quebrado", exact: true });
      const spentMs = await steppingClock(page, async () => {
        await reasons.getByText("KIT - Kit Sutura").waitFor();
        await secondReason.click();
        await broken.waitFor();
      });
      assert.ok(spentMs < 500, `the list opened ${spentMs} ms after the dialog, before the first reason field's focus`);
      await page.clock.runFor(600);
      await page.clock.resume();
      assert.equal(await broken.isVisible(), true, "the open list is not closed by the first reason field's focus");
      await broken.click();
      assert.equal((await secondReason.textContent())?.trim(), "Item quebrado");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: 'batch inspection\'s last step: "Próximo" while the final record is sent stays there; a refused record draws no "×" over its retry, which records the kit again',
    timeoutMs: 150_000,
    async run({ launch, backend }) {
      seedLookups(backend, MATERIALS);
      backend.seed("InspectKit", [
        { errors: [{ message: "db down", code: "INTERNAL_SERVER_ERROR", exceptionId: "ex-final", data: {} }], delayMs: 2500 },
        { data: { inspectKit: { id: 13, name: "Kit Parto" } } },
      ]);
      const { page, bridge, pageErrors } = await openInspection(launch, backend, "/inspection-batch", { beforeOpen: (page) => page.clock.install() });
      await page.getByText("Leia o código do Kit").waitFor();
      await read(page, "KIT-C", async () => (await page.getByTestId("material-card").count()) === 1);
      await stepper.next(page);
      await stepper.waitForStep(page, 1);
      await read(page, "IT-C1", async () => (await sectionNames(page, "batch-conferred")).includes("Kit Parto"));
      await page.clock.fastForward(2100);
      await stepper.next(page);
      await stepper.waitForStep(page, 2);
      await kitCard(page, "Kit Parto").click();
      const list = page.getByRole("dialog").filter({ has: page.getByTestId("kit-items-dialog") });
      await list.getByTestId("kit-dialog-item").filter({ hasText: "Campo fenestrado" }).click();
      await list.getByRole("button", { name: "Confirmar" }).click();
      await stepper.next(page);
      await stepper.waitForStep(page, 3);
      await stepper.next(page);
      await stepper.waitForStep(page, 4);
      await printLabelsThenStep(page, bridge, { next: 5 });

      // The record is on its way: the plain footer's next has nowhere to go.
      await page.getByTestId("batch-final-recording").waitFor();
      await stepper.next(page);
      await afterRenders(page);
      assert.equal(await stepper.index(page), 5, "the wizard stays on its last step");
      await page.getByTestId("batch-final-recording").waitFor();

      const refused = dialogWith(page, "Tente novamente");
      await refused.getByTestId("exception-id").getByText("ex-final").waitFor();
      assert.equal(await closeIcons(refused), 0, 'the failure draws no "×": behind it the step only waits for the record');
      await refused.getByRole("button", { name: "Tentar novamente" }).click();
      await page.getByText("Impressão Concluída").waitFor();
      assert.deepEqual(
        backend.requests("InspectKit").map((r) => r.variables.input),
        [
          { success: true, generateFlow: true, id: 13 },
          { success: true, generateFlow: true, id: 13 },
        ],
      );
      assert.deepEqual(pageErrors, []);
    },
  },
];
