// Where things are drawn: the layout guard itself on small screens made to show each fault it
// knows (and what it must leave alone), then screens of the kiosk where a person meets the on-screen
// keyboard, capitals with accents and fixed footers.
import { assertInside } from "../harness/drawn.mjs";
import { assert, eventually } from "../harness/expect.mjs";
import { seedExternalMaterialLists } from "../harness/externalMaterial.mjs";
import { signedInUser } from "../harness/fixture.mjs";
import { expectLayoutSound, layoutFindings } from "../harness/layoutGuard.mjs";
import { chooseOption } from "../harness/screen.mjs";
import { field, openDeviceSettings, openKeyboardTop, text } from "../harness/screen.mjs";

// Each small screen is read in the default face and in one whose line is exactly its size
// (Helvetica's metrics, which a fallback face may give): the findings must not hang on the face.
const FACES = ["sans-serif", '"Nimbus Sans"'];
const KEYBOARD = `<div data-testid="keyboard-panel" style="position:fixed;left:0;right:0;bottom:0;height:288px;z-index:50;background:#eee"><div class="hg-button" style="width:100px;height:60px">q</div></div>`;

/** Small screens: what each shows, and the findings (kind and a piece of the element) the guard answers. */
const SCREENS = [
  {
    name: "a box from another part of the screen over a button",
    html: `<button style="position:absolute;left:100px;top:100px;width:200px;height:60px">Salvar</button>
      <div style="position:absolute;left:50px;top:80px;width:400px;height:120px;background:#ddd">painel</div>`,
    found: [["covered", "Salvar"]],
  },
  {
    name: "a dialog over the page: only the dialog's own controls count",
    html: `<button style="position:absolute;left:100px;top:100px">Página</button>
      <div role="dialog" style="position:fixed;inset:0;background:#fff"><button>Fechar</button></div>`,
    found: [],
  },
  {
    name: "a fixed footer over the end of a list that cannot scroll it clear",
    html: `<div style="height:700px;overflow:auto"><div style="height:1200px"></div><button style="height:50px">Imprimir</button></div>
      <footer style="position:fixed;left:0;right:0;bottom:0;height:200px;background:#ddd"><button>Sair</button></footer>`,
    found: [["out-of-reach", "Imprimir"]],
  },
  {
    name: "a fixed footer over a list whose end scrolls clear of it",
    html: `<div style="height:700px;overflow:auto"><div style="height:1200px"></div><button style="height:50px">Imprimir</button><div style="height:200px"></div></div>
      <footer style="position:fixed;left:0;right:0;bottom:0;height:200px;background:#ddd"><button>Sair</button></footer>`,
    found: [],
  },
  {
    name: "a fixed page frame as tall as the window, its last row beyond the window and under a fixed footer",
    html: `<div style="position:fixed;top:0;left:0;right:0;height:800px;display:flex;flex-direction:column"><div style="flex:1;overflow:auto"><div style="height:1200px"></div><button style="height:50px">Último</button></div></div>
      <footer style="position:fixed;left:0;right:0;bottom:0;height:150px;z-index:2;background:#ddd"><button>Sair</button></footer>`,
    found: [["out-of-reach", "Último"]],
  },
  {
    name: "the same frame while the document behind it scrolls: the frame stays, so its last row is no nearer",
    html: `<div style="height:1500px"></div><div style="position:fixed;top:0;left:0;right:0;height:800px;display:flex;flex-direction:column"><div style="flex:1;overflow:auto"><div style="height:1200px"></div><button style="height:50px">Último</button></div></div>
      <footer style="position:fixed;left:0;right:0;bottom:0;height:150px;z-index:2;background:#ddd"><button>Sair</button></footer>`,
    found: [["out-of-reach", "Último"]],
  },
  {
    name: "a fixed page frame that stops above its fixed footer: its last row scrolls clear",
    html: `<div style="position:fixed;top:0;left:0;right:0;height:650px;display:flex;flex-direction:column"><div style="flex:1;overflow:auto"><div style="height:1200px"></div><button style="height:50px">Último</button></div></div>
      <footer style="position:fixed;left:0;right:0;bottom:0;height:150px;z-index:2;background:#ddd"><button>Sair</button></footer>`,
    found: [],
  },
  {
    name: "a footer pinned at the bottom of a scroll area, over rows that scroll clear of it",
    html: `<div style="height:600px;overflow:auto"><div style="height:560px"></div><p style="margin:0">Jejum</p><div style="height:300px"></div>
      <footer style="position:sticky;bottom:0;height:120px;background:#ddd"><button>Finalizar</button></footer></div>`,
    found: [],
  },
  {
    name: "a footer a page's frame lies over",
    html: `<div style="position:fixed;top:0;left:0;right:0;height:720px;background:#fff;z-index:2">quadro</div>
      <footer style="position:fixed;left:0;right:0;bottom:0;height:100px"><button style="height:60px;margin-top:0">Sair</button></footer>`,
    found: [["covered", "Sair"]],
  },
  {
    // A face's line is its size or more: 0.8 of the size is shorter than the line in every face.
    name: "capitals in a box with hidden overflow shorter than their line",
    html: `<span style="display:block;width:300px;overflow:hidden;font-size:20px;line-height:16px;white-space:nowrap;text-overflow:ellipsis">MÉDICO</span>`,
    found: [["cut", "MÉDICO"]],
  },
  {
    name: "capitals in a box as high as their line",
    html: `<span style="display:block;width:300px;overflow:hidden;font-size:20px;line-height:1.5;white-space:nowrap;text-overflow:ellipsis">MÉDICO</span>`,
    found: [],
  },
  {
    name: "a text wider than its box: cut without an ellipsis, shortened with one",
    html: `<div style="width:60px;overflow:hidden;white-space:nowrap">ESTERILIZAÇÃO A VAPOR</div>
      <div style="width:60px;overflow:hidden;white-space:nowrap;text-overflow:ellipsis">PERÓXIDO DE HIDROGÊNIO</div>`,
    found: [["cut", "ESTERILIZAÇÃO"]],
  },
  {
    name: "an open keyboard under the dialog whose field it types into",
    html: `${KEYBOARD}<div role="dialog" style="position:fixed;inset:0;z-index:1000;background:#fff"><input name="nome"></div>`,
    focus: "input",
    found: [["keyboard-under", "q"]],
  },
  {
    name: "an outcome dialog over the form and its open keyboard: both out of sight until it closes",
    html: `${KEYBOARD}<input name="nome" style="position:absolute;left:300px;top:100px"><div role="dialog" style="position:fixed;inset:0;z-index:1000;background:#fff"><button>Fechar</button></div>`,
    focus: "input",
    found: [],
  },
  {
    name: "a focused field under the open keyboard",
    html: `${KEYBOARD}<input name="nome" style="position:absolute;left:300px;top:700px">`,
    focus: "input",
    found: [["under-keyboard", "input"]],
  },
  {
    name: "the keyboard's room left under the page's root and a dialog's body while no keyboard is open",
    html: `<div id="root" class="pb-72" style="padding-bottom:288px"><p>Início</p></div>
      <div data-keyboard-open="" style="padding-bottom:288px"><p>Corpo</p></div>`,
    found: [
      ["keyboard-room", "Início"],
      ["keyboard-room", "Corpo"],
    ],
  },
  {
    name: "the keyboard's room under the page's root while the keyboard is open",
    html: `${KEYBOARD}<div id="root" class="pb-72" style="padding-bottom:288px"><p>Início</p></div>`,
    found: [],
  },
  {
    name: "a focused field above the open keyboard under its dialog's footer, raised with the keyboard",
    html: `<div role="dialog" style="position:fixed;inset:0;z-index:1000;background:#fff">
      <div style="height:512px;overflow-y:auto"><div style="height:300px"></div><label><input name="nome" style="display:block;height:80px"></label><div style="height:400px"></div>
        <div data-footer-bar style="position:sticky;bottom:0;height:200px;background:#fff"><button>Finalizar</button></div></div>${KEYBOARD}</div>`,
    focus: "input",
    found: [["typed-covered", "input"]],
  },
  {
    name: "a dialog typed into whose footer's buttons all lie under the open keyboard",
    html: `<div role="dialog" style="position:fixed;inset:0;z-index:1000;background:#fff"><input name="nome" style="position:absolute;left:300px;top:100px">
      <div data-footer-bar style="position:absolute;left:0;right:0;bottom:0;height:120px"><button>Sair</button><button>Confirmar</button></div>${KEYBOARD}</div>`,
    focus: "input",
    found: [["finish-under-keyboard", "Sair"]],
  },
  {
    name: "what is hidden on purpose: at opacity 0, visually hidden, a layer that lets presses through, a panel slid out",
    html: `<button style="position:absolute;left:100px;top:100px;width:200px;height:60px">Salvar</button>
      <div style="position:absolute;left:50px;top:80px;width:400px;height:120px;opacity:0">transparente</div>
      <div style="position:absolute;left:50px;top:80px;width:400px;height:120px;pointer-events:none">sem toque</div>
      <span style="position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)">oculto</span>
      <nav style="position:fixed;left:-600px;top:0;width:550px;height:800px"><button>Menu</button></nav>`,
    found: [],
  },
  {
    name: "an autocomplete's unmarked end element, its spinner drawn, over the input's end",
    html: `<div style="position:relative;width:400px"><input style="width:100%;height:60px;box-sizing:border-box"><div style="position:absolute;right:0;top:0;width:60px;height:60px;z-index:2;display:flex;align-items:center;justify-content:center"><span style="width:20px;height:20px;border:3px solid #333;border-radius:50%"></span></div></div>`,
    found: [],
  },
  {
    name: "an input's end element over the input",
    html: `<div style="position:relative;width:400px"><input style="width:100%;height:60px;box-sizing:border-box"><div data-part="input-end" style="position:absolute;right:0;top:0;height:60px;display:flex;align-items:center;z-index:2"><button style="height:60px">ver</button></div></div>`,
    found: [],
  },
];

/** Launches a signed-in kiosk at `path`. */
async function openSignedIn({ launch, backend }, path) {
  backend.seed("Configs", { data: { configs: {} } });
  const opened = await launch({ authUser: signedInUser() });
  await opened.page.goto(path);
  return opened;
}

export default [
  {
    name: "the layout guard finds what is covered, out of reach, cut or under the keyboard, and leaves alone what is hidden or laid over on purpose",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      const wrong = [];
      for (const face of FACES) {
        for (const screen of SCREENS) {
          await page.setContent(`<!doctype html><html><body style="margin:0;font:16px/1.5 ${face}">${screen.html}</body></html>`);
          if (screen.focus) await page.focus(screen.focus);
          const found = await layoutFindings(page);
          const seen = found.map((finding) => [finding.kind, finding.element]);
          const expected = screen.found;
          const matches = seen.length === expected.length && expected.every(([kind, piece], i) => seen[i][0] === kind && seen[i][1].includes(piece));
          if (!matches) wrong.push(`${screen.name} (${face}): expected ${JSON.stringify(expected)}, found ${JSON.stringify(seen)}`);
        }
      }
      await page.setContent("<!doctype html><p>fim</p>");
      assert.deepEqual(wrong, []);
    },
  },
  {
    name: "a card that moves while it is measured still holds its photo; a photo that sticks out is still found",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      // The card moves 20 px at every turn of the page's task loop, as a list still settling moves:
      // the card and its photo must be measured at one moment.
      const card = (photoTop) =>
        `<div data-testid="card" style="position:absolute;top:0;left:20px;width:160px;height:200px">
           <img data-testid="photo" style="position:absolute;top:${photoTop}px;left:0;width:160px;height:100px;display:block" alt="">
         </div>
         <script>
           const moving = document.querySelector('[data-testid="card"]');
           setInterval(() => (moving.style.top = ((parseFloat(moving.style.top) + 20) % 400) + "px"), 0);
         </script>`;
      await page.setContent(card(10));
      for (let reading = 0; reading < 10; reading += 1) await assertInside(page.getByTestId("photo"), page.getByTestId("card"), "the moving card");
      await page.setContent(card(-12));
      await assert.rejects(assertInside(page.getByTestId("photo"), page.getByTestId("card"), "the card"), /photo sticks out at its top by 12 px/);
      await page.setContent("<!doctype html><p>fim</p>");
    },
  },
  {
    name: "device settings: the keyboard of a tapped field lies over the dialog, below the field",
    async run({ launch }) {
      const { page } = await launch();
      await page.goto("/login");
      await openDeviceSettings(page);
      await field(page.getByTestId("device-settings-form"), "name").click();
      await openKeyboardTop(page);
      await expectLayoutSound(page, "the device settings with the keyboard open");
    },
  },
  {
    name: "external material registration: the chosen type's capitals keep their accents in the select",
    async run(fixture) {
      seedExternalMaterialLists(fixture.backend);
      const { page } = await openSignedIn(fixture, "/register/external-material");
      await page.getByTestId("form-fields-step").waitFor();
      await chooseOption(page, "externalMaterialType", "Médico");
      await chooseOption(page, "sterilizationType", "Vapor");
      await eventually(async () => (await text(page.getByTestId("select-value-externalMaterialType"))) === "MÉDICO", { message: "the type shown" });
      await expectLayoutSound(page, "the external material's data with its type chosen");
    },
  },
];
