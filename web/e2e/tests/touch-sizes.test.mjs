// Sizes a finger meets at 1280x800: the checklist's switches of the medical record, their whole row
// as a target, and the on-screen keyboard's keys filling their panel, so that no tap on it is lost.
import { assert, eventually } from "../harness/expect.mjs";
import { openPatients } from "../harness/patients.mjs";
import { closeKeyboard, keyboardKey, openKeyboardPanel, openPanelTop } from "../harness/keyboardReach.mjs";
import { tapAt } from "../harness/placement.mjs";
import { typeCode } from "../harness/devices.mjs";
import { answerYes, patientSection, seedTriageSections, triageDialog, triageRecord } from "../harness/triage.mjs";

/** Opens the triage screen with one patient waiting, whose wristband starts the triage. */
async function openTriageScreen(launch, backend) {
  const waiting = triageRecord();
  seedTriageSections(backend, { pending: [waiting] });
  backend.seed("ActiveTriageByPatientBarcode", { data: { activeTriageByPatientBarcode: waiting } });
  backend.seed("InitTriage", { data: { initTriage: { ...waiting, startedAt: "2026-12-15T09:10:00.000Z" } } });
  const { page } = await openPatients(launch, backend, "/triage");
  await patientSection(page, "Pending").getByTestId("person-card").waitFor();
  return page;
}

/** Reads the waiting patient's wristband: the triage opens on its medical record. */
async function readWristband(page) {
  await typeCode(page, "PAT-000123");
  await triageDialog(page).getByTestId("medical-record-panel").waitFor();
}

/**
 * The points of the open keyboard's panel, on a grid 6 px apart, where a tap meets no key: each
 * described by where it lies, for a failure line.
 * @param {import("playwright-core").Page} page
 */
const deadPoints = (page) =>
  openKeyboardPanel(page).evaluate((panel) => {
    const box = panel.getBoundingClientRect();
    const dead = [];
    for (let y = box.top + 1; y < box.bottom - 1; y += 6)
      for (let x = box.left + 1; x < box.right - 1; x += 6) {
        const hit = document.elementFromPoint(x, y);
        if (!hit?.closest(".hg-button"))
          dead.push(
            `(${Math.round(x)}, ${Math.round(y - box.top)} below the top): ${hit ? `${hit.tagName.toLowerCase()}.${String(hit.className).trim().split(/\s+/).join(".")}` : "nothing"}`,
          );
      }
    return dead;
  });

/** Whether a checklist answer is on, as its switch tells assistive technology. */
/** @param {import("playwright-core").Locator} row */
const answerOn = (row) => row.getByTestId("checklist-answer").locator('input[type="checkbox"]').isChecked();

export default [
  {
    name: "at 1280 px the checklist's switches are 60 by 30 px, and a tap on a row's caption or on its helper line turns its answer over",
    async run({ launch, backend }) {
      const page = await openTriageScreen(launch, backend);
      await readWristband(page);
      const panel = triageDialog(page).getByTestId("medical-record-panel");
      const tracks = panel.locator('[data-testid="checklist-answer"] [data-part="control"]');
      const sizes = await tracks.evaluateAll((controls) =>
        controls.map((control) => `${control.getBoundingClientRect().width}x${control.getBoundingClientRect().height}`),
      );
      assert.ok(sizes.length >= 12, `the checklist's switches: ${sizes.length}`);
      assert.deepEqual([...new Set(sizes)], ["60x30"], "the tracks of the checklist's switches");
      await answerYes(page, "hasDiabetes");
      const detailTrack = panel.locator('[data-testid="checklist-detail"] [data-part="control"]').first();
      assert.deepEqual(await detailTrack.boundingBox().then((box) => box && `${box.width}x${box.height}`), "60x30", "the track of a detail's switch");

      /** @type {[string, (row: import("playwright-core").Locator) => import("playwright-core").Locator][]} */
      const targets = [
        ["the caption", (row) => row.getByText("Etiqueta de identificação?", { exact: true })],
        ["the helper line", (row) => row.getByText("Nome, lateralidade, grau, dn e alergias", { exact: true })],
      ];
      for (const [what, target] of targets) {
        const row = panel.getByTestId("checklist-hasIdentificationLabel");
        const before = await answerOn(row);
        await tapAt(page, target(row));
        await eventually(async () => (await answerOn(row)) !== before, { message: `a tap on ${what} turns the answer over` });
      }
    },
  },
  {
    name: "the keyboard's keys fill its panel, letters and numbers pad alike: no tap between rows or below the last one is lost, and a tap at a key's very edge types it",
    async run({ launch, backend }) {
      const page = await openTriageScreen(launch, backend);
      await readWristband(page);
      await tapAt(page, page.locator('input[name="arterialPressure"]'));
      await openPanelTop(page);
      await keyboardKey(page, "0").waitFor();
      assert.deepEqual((await deadPoints(page)).slice(0, 5), [], "points of the numbers pad that meet no key");
      await closeKeyboard(page);
      await triageDialog(page).getByRole("button", { name: "Close" }).click();
      await triageDialog(page).waitFor({ state: "detached" });

      const search = page.getByPlaceholder("Pesquisar").first();
      await tapAt(page, search);
      await openPanelTop(page);
      await keyboardKey(page, "a").waitFor();
      assert.deepEqual((await deadPoints(page)).slice(0, 5), [], "points of the letters keyboard that meet no key");
      // The very top edge of "a", where a gap between rows was drawn, types it.
      const a = await keyboardKey(page, "a").boundingBox();
      assert.ok(a, "the key a is drawn");
      await page.mouse.click(a.x + a.width / 2, a.y + 1);
      await eventually(async () => (await search.inputValue()) === "a", { message: `a tap at the top edge of "a" types it` });
      await closeKeyboard(page);
    },
  },
];
