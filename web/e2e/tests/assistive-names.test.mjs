// What assistive technology reads for the controls a person chooses from: axe-core's naming rules
// on the screen as drawn, and the name read.
import { assert } from "../harness/expect.mjs";
import { namelessControls } from "../harness/buttonNames.mjs";
import { batchRecord } from "../harness/equipmentBackend.mjs";
import { openEquipmentPage } from "../harness/equipment.mjs";
import { tapAt } from "../harness/placement.mjs";
import { testPageSite } from "../harness/testPages.mjs";

const kitSite = await testPageSite("kit-page");

export default [
  {
    name: "a list's page-size choice is named for what it sets",
    async run(fixture) {
      const batches = Array.from({ length: 30 }, (_, index) => batchRecord({ id: index + 1, batch: 401 + index }));
      const { page } = await openEquipmentPage(fixture, "/equipment/history", { batches });
      const size = page.getByTestId("paginator-size");
      await size.waitFor();
      assert.deepEqual(await namelessControls(page, ["select-name"]), [], "selects without a name");
      assert.equal(await page.getByRole("combobox", { name: "Itens por página" }).count(), 1, "the page-size choice by its name");
    },
  },
  {
    name: "the birth date calendar's month and year grids are named for what they choose",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto(kitSite.at("/kit/fields"));
      await tapAt(page, page.getByRole("button", { name: "Selecione a Data de Nascimento" }));
      const calendar = page.getByRole("dialog");
      for (const [chooser, name] of [
        ["calendar-year", "Ano"],
        ["calendar-month", "Mês"],
      ]) {
        await tapAt(page, calendar.getByTestId(chooser));
        const grid = calendar.getByTestId(`${chooser}s`);
        await grid.waitFor();
        assert.deepEqual(await namelessControls(page, ["aria-input-field-name"]), [], `${name}: choice lists without a name`);
        assert.equal(await calendar.getByRole("listbox", { name }).count(), 1, `the grid read as "${name}"`);
        await tapAt(page, grid.getByRole("option").first());
        await grid.waitFor({ state: "detached" });
      }
    },
  },
];
