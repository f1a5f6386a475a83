// The dashboard in a real browser: its cards, its chart and its drill-down lists.
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { assert, eventually, waitForPath } from "../harness/expect.mjs";
import { KIOSK_NAME } from "../harness/fixture.mjs";
import { openSignedIn } from "../harness/support.mjs";
import { patientRecord, surgeryRecord } from "../harness/patients.mjs";
import { goToPage, searchList, text, texts } from "../harness/screen.mjs";

const ARTIFACTS = fileURLToPath(new URL("../../../build/artifacts/", import.meta.url));

const cardTexts = async (page) =>
  Promise.all(
    (await page.getByTestId("dashboard-card").all()).map(async (card) => [
      (await card.getByTestId("dashboard-card-title").innerText()).trim(),
      (await card.getByTestId("dashboard-card-value").innerText()).trim(),
    ]),
  );

export default [
  {
    name: "dashboard: the cards' figures from the seeded answers and the monthly chart drawn; legend presses hide a series",
    async run({ launch, backend }) {
      backend.seed("Dashboard", {
        data: {
          dashboard: {
            availableMaterialsCount: 120,
            totalMaterialsCount: 150,
            surgeryRoomMaterialsCount: 8,
            recentSurgeriesCount: 14,
            averageSurgeryTimeMinutes: 95,
          },
        },
      });
      backend.seed("MonthlyInspectionsPanorama", {
        data: {
          monthlyInspectionsPanorama: [
            { year: 2026, month: 10, success: 30, failure: 4 },
            { year: 2026, month: 11, success: 42, failure: 7 },
            { year: 2026, month: 12, success: 25, failure: 2 },
          ],
        },
      });
      const { page, pageErrors } = await openSignedIn(launch, "/dashboard", { backend });
      await page.getByTestId("dashboard-screen").waitFor();
      await eventually(async () => (await page.getByTestId("dashboard-card").count()) === 5, { message: "five cards" });
      assert.deepEqual(await cardTexts(page), [
        ["Cirurgias Realizadas", "14"],
        ["Materiais no Arsenal", "120/150"],
        ["Materiais em Cirurgia", "8"],
        ["Tempo Médio de Cirurgia", "1 hora 35 minutos"],
        ["Tempo Médio em Autoclave", "1 hora 30 minutos"],
      ]);
      const bars = page.locator("[data-testid=inspections-chart] .recharts-bar-rectangle path");
      await eventually(async () => (await bars.count()) === 6, { message: "six bars" });
      mkdirSync(ARTIFACTS, { recursive: true });
      await page.getByTestId("inspections-panel").screenshot({ path: `${ARTIFACTS}dashboard-chart.png` });
      const drawn = await page.getByTestId("inspections-chart").evaluate((box) => box.textContent);
      assert.match(drawn, /OUT\/26.*NOV\/26.*DEZ\/26/);

      await page.getByTestId("chart-legend-failure").click();
      await eventually(async () => (await bars.count()) === 3, { message: "success bars only" });
      assert.equal(await page.getByTestId("chart-legend-failure").getAttribute("data-hidden"), "true");
      assert.deepEqual(pageErrors, []);
    },
  },
  {
    name: "dashboard drill-down: the stock list sends its filters, a row opens the material's stock view and going back returns to the list",
    async run({ launch, backend }) {
      backend.seed("Dashboard", { data: { dashboard: { availableMaterialsCount: 1, totalMaterialsCount: 0 } } });
      backend.seed("MonthlyInspectionsPanorama", { data: { monthlyInspectionsPanorama: [] } });
      backend.seed("MaterialsWithPagination", {
        data: {
          materialsWithPagination: {
            total: 1,
            list: [{ id: 11, referenceId: 3, name: "KIT LAPAROSCOPIA", materialType: { id: 1, name: "Kit", code: "KIT" } }],
          },
        },
      });
      const { page } = await openSignedIn(launch, "/dashboard", { backend });
      await eventually(async () => (await page.getByTestId("dashboard-card").count()) === 5, { message: "five cards" });
      // Without a total the arsenal shows its quantity alone.
      assert.equal((await page.getByTestId("dashboard-card-value").nth(1).innerText()).trim(), "1");
      await page.getByTestId("dashboard-card").nth(1).click();
      await waitForPath(page, "/dashboard/materials-in-stock");
      await page.getByTestId("material-row-select").waitFor();
      const last = backend.requests("MaterialsWithPagination").at(-1).variables;
      assert.deepEqual(last, { where: {}, orderBy: { status: { code: "asc" } }, take: 12, skip: 0, source: KIOSK_NAME });

      await page.getByTestId("material-row-select").click();
      await waitForPath(page, "/stock-view/kit/3/11");
      assert.equal(new URL(page.url()).searchParams.get("backUrl"), "/dashboard/materials-in-stock");
      await page.goBack();
      await waitForPath(page, "/dashboard/materials-in-stock");
      await page.getByTestId("material-row-select").waitFor();
      // The list's own back arrow leads to the dashboard.
      await page.getByRole("button", { name: "Voltar" }).first().click();
      await waitForPath(page, "/dashboard");
    },
  },
  {
    name: "surgeries done: each patient's birth date as its calendar date; a search typed on page 3 starts again at page 1 and shows its matches; paging on goes on from there",
    async run({ launch, backend }) {
      const names = Array.from({ length: 30 }, (_, index) => (index === 4 || index === 17 ? `Ana Paula ${index}` : `José Lima ${index}`));
      backend.seed("SurgeriesWithPagination", ({ variables }) => {
        const found = names
          .map((name, index) => ({ name, index }))
          .filter(({ name }) => name.toLowerCase().includes(variables.where.name.contains.toLowerCase()))
          .map(({ name, index }) =>
            surgeryRecord({ id: 100 + index, finishedAt: "2026-12-15T10:30:00.000Z", patient: patientRecord({ id: 200 + index, name }) }),
          );
        return { data: { surgeriesWithPagination: { total: found.length, list: found.slice(variables.skip, variables.skip + variables.take) } } };
      });
      // West of UTC, where a birth date read through a local date-time falls a day early.
      const { page, pageErrors } = await openSignedIn(launch, "/dashboard/surgeries-done", { backend, timezoneId: "America/Sao_Paulo" });
      const last = () => backend.requests("SurgeriesWithPagination").at(-1)?.variables;
      const shownNames = () => texts(page.getByTestId("surgery-done-name").locator("p:first-child"));
      await eventually(async () => (await page.getByTestId("surgery-done-row").count()) === 12, { message: "the first page" });
      assert.equal(await text(page.getByTestId("surgery-done-name").first().locator("p").nth(1)), "10/05/1980", "the birth date as a calendar date");
      await goToPage(page, 3);
      await eventually(async () => (await shownNames()).join() === names.slice(24).join(), { message: "page 3" });
      assert.deepEqual(last(), { where: { name: { contains: "" } }, take: 12, skip: 24, source: KIOSK_NAME });

      await searchList(page, "ana");
      await eventually(() => last().where.name.contains === "ana", { message: "the search" });
      assert.deepEqual(last(), { where: { name: { contains: "ana" } }, take: 12, skip: 0, source: KIOSK_NAME });
      await eventually(async () => (await shownNames()).join() === "Ana Paula 4,Ana Paula 17", { message: "the matches on page 1" });
      assert.equal(await page.getByText("Nenhuma Cirurgia Realizada").count(), 0, "no empty state while the search has matches");
      assert.equal(await text(page.locator('[data-testid="paginator-page"][aria-current="page"]')), "1");

      // Clearing the search pages from 1 again, and the paginator still moves on.
      await searchList(page, "");
      await eventually(async () => (await shownNames()).join() === names.slice(0, 12).join(), { message: "all surgeries from page 1" });
      await goToPage(page, 2);
      await eventually(() => last().skip === 12, { message: "page 2" });
      assert.deepEqual(pageErrors, []);
    },
  },
];
