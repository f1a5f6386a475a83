// Printing an external material's tag and receipt again from its stock list, through the web
// view's printing: the print choice, each printing back to it, the tag's text and QR code.
import { assert, eventually } from "../harness/expect.mjs";
import { stockedExternalMaterial } from "../harness/externalMaterial.mjs";
import { readQrDataUrl } from "../harness/labelImage.mjs";
import { printedDocuments, printedImages } from "../harness/printing.mjs";
import { materialCards, openStockPage } from "../harness/stock.mjs";

const motor = stockedExternalMaterial({
  description: "com bateria\nsem cabo",
  // Out of order on purpose: the receipt shows them by `order`.
  photos: [
    { id: 2, photo: "external/7-b.png", order: 2 },
    { id: 1, photo: "external/7-a.png", order: 1 },
  ],
});

const detailsDialog = (page) => page.getByRole("dialog").filter({ has: page.getByTestId("external-material-footer") });

export default [
  {
    name: "external material list: the tag and then the receipt printed again, each back on the print choice",
    timeoutMs: 120_000,
    async run(fixture) {
      const { backend } = fixture;
      backend.seed("ExternalMaterialsWithPagination", { data: { externalMaterialsWithPagination: { total: 1, list: [motor] } } });
      backend.seed("ExternalMaterial", { data: { externalMaterial: motor } });
      const { page, pageErrors } = await openStockPage(fixture, "/stock-list/external-materials", { prints: true });

      await materialCards(page).filter({ hasText: "motor ortopedico" }).click();
      const dialog = detailsDialog(page);
      await dialog.getByTestId("tabbed-page").waitFor();
      await dialog.getByRole("button", { name: "Imprimir Material Externo" }).click();
      const choice = dialog.getByTestId("external-material-reprint");
      await choice.getByText("O que você quer fazer?").waitFor();
      assert.equal(await dialog.getByTestId("tabbed-page").count(), 0, "the choice replaces the details");
      assert.equal(await dialog.getByRole("button", { name: "Imprimir Material Externo" }).count(), 0, "no print button while printing");

      await choice.getByRole("button", { name: "Imprimir etiqueta novamente" }).click();
      await dialog.getByText("Imprimindo código").waitFor();
      await eventually(async () => (await printedDocuments(page)).length === 1, { message: "the tag printed" });
      await choice.waitFor();
      const [tag] = await printedDocuments(page);
      assert.match(tag, /MATERIAL: MOTOR ORTOPEDICO\s*TIPO: MÉDICO\s*DETALHE: DR\. LUZ/);
      const [tagImages] = await printedImages(page);
      const qr = tagImages.find((image) => image.alt === "QR Code - EXTERNO-7");
      assert.ok(qr, `the tag's QR image (images ${JSON.stringify(tagImages.map((image) => image.alt))})`);
      assert.equal(readQrDataUrl(qr.src), "EXTERNO-7");

      await choice.getByRole("button", { name: "Imprimir comprovante" }).click();
      await dialog.getByText("Imprimindo comprovante").waitFor();
      await eventually(async () => (await printedDocuments(page)).length === 2, { message: "the receipt printed" });
      await choice.waitFor();
      const receipt = (await printedDocuments(page))[1];
      for (const line of [
        "Comprovante de Material Cadastrado",
        "motor ortopedico",
        "TIPO: MÉDICO",
        "DETALHE: DR. LUZ",
        "ESTERILIZAÇÃO: VAPOR",
        "COM BATERIA\nSEM CABO",
        "ASSINATURAS",
        "Ana Souza",
      ]) {
        assert.ok(receipt.includes(line), `the receipt shows ${JSON.stringify(line)}: ${receipt}`);
      }
      const photos = (await printedImages(page))[1].filter((image) => image.alt.startsWith("motor"));
      assert.deepEqual(
        photos.map((image) => [image.alt, image.src.replace(/^.*\/uploads\//, "")]),
        [
          ["motor ortopedico - 1", "external/7-a.png"],
          ["motor ortopedico - 2", "external/7-b.png"],
        ],
      );

      await dialog.getByRole("button", { name: "Sair", exact: true }).click();
      await dialog.waitFor({ state: "detached" });
      assert.equal((await printedDocuments(page)).length, 2);
      assert.deepEqual(backend.seedMismatches(), []);
      assert.deepEqual(pageErrors, []);
    },
  },
];
