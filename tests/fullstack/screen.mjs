// A person's steps in the kiosk window, through WebDriver: the same steps as the browser tests'
// helpers in web/e2e/harness/, on the real page in the real window.
import { captionsFor } from "../../web/e2e/harness/keyboardReach.mjs";
import { until } from "./webdriver.mjs";

/** @typedef {Awaited<ReturnType<Awaited<ReturnType<import("./webdriver.mjs").startDriver>>["newSession"]>>} Session */

export const byTestId = (id) => `[data-testid="${id}"]`;

/**
 * Types the user name and password on the keys and sends them with the keyboard's own Enter (the
 * open keyboard covers the form's button). @param {Session} s
 */
export async function signIn(s, username, password) {
  await s.waitForPath("/login");
  await fillField(s, 'input[name="username"]', username);
  await fillField(s, 'input[name="password"]', password);
  await s.click(`${OPEN_PANEL} .hg-button`, { text: "Enter", exact: true });
}

// A dialog's form has a keyboard of its own beside the page's closed one: the open panel is the one typed on.
const OPEN_PANEL = `${byTestId("keyboard-panel")}[data-open="true"]`;

/** Closes the on-screen keyboard when a focused field opened it. @param {Session} s */
export async function closeKeyboard(s) {
  const open = await until(async () => (await s.all(OPEN_PANEL)).length > 0, {
    timeoutMs: 3000,
    message: "the keyboard",
  }).catch(() => false);
  if (!open) return;
  await s.click(`${OPEN_PANEL} .hg-button`, { text: "Fechar", exact: true });
  // Closed once it has slid out of the window, not when its flag turns.
  await until(
    async () =>
      (await s.execute(
        `return [...document.querySelectorAll('${byTestId("keyboard-panel")}')].every((panel) => panel.getBoundingClientRect().top >= innerHeight - 8)`,
      )) === true,
    { timeoutMs: 5000, message: "the keyboard slid out" },
  ).catch(() => {});
}

/**
 * Types `text` on the open on-screen keyboard, from the layout it opens with (the letters, or the
 * digits pad of a digits or number field), each key tapped where it is drawn and found by the
 * caption a person reads on it (its text, or its icon).
 * @param {Session} s
 */
export async function typeOnKeyboard(s, text) {
  await s.find(`${OPEN_PANEL} .hg-button`, { timeoutMs: 10_000 });
  // The letters layouts have a "123" key to the digits; the digits pad has none.
  const letters = await s.execute(`return [...document.querySelectorAll(arguments[0])].some((key) => key.textContent === "123")`, [`${OPEN_PANEL} .hg-button`]);
  for (const caption of captionsFor(text, letters ? "default" : "numbers")) {
    if (typeof caption === "string") await s.click(`${OPEN_PANEL} .hg-button`, { text: caption, exact: true });
    else await s.click(`${OPEN_PANEL} .hg-button:has(svg.${caption.icon})`);
  }
}

// What keeps an element (the first matching one that holds the text, when given) from showing whole
// above the open keyboard, with nothing drawn over its centre.
const NOT_IN_SIGHT = `const [css, text, panel] = [arguments[0], arguments[1], document.querySelector(arguments[2])];
  const element = [...document.querySelectorAll(css)].find((e) => text === null || e.textContent.includes(text));
  if (!element) return "not drawn";
  const box = element.getBoundingClientRect();
  const limit = panel ? panel.getBoundingClientRect().top : innerHeight;
  if (box.top < 0 || box.bottom > limit + 0.5) return "at y " + Math.round(box.top) + "–" + Math.round(box.bottom) + ", the keyboard's top at " + Math.round(limit);
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return hit && element.contains(hit) ? "" : "its centre covered by " + (hit ? hit.outerHTML.slice(0, 80) : "nothing");`;

/**
 * Waits until each element (a selector, or a selector and a text it holds) shows whole above the
 * open keyboard, nothing drawn over it. @param {Session} s @param {(string | [string, string])[]} elements
 */
export async function assertAboveKeyboard(s, elements) {
  for (const entry of elements) {
    const [css, text] = Array.isArray(entry) ? entry : [entry, null];
    await until(
      async () => {
        const problem = await s.execute(NOT_IN_SIGHT, [css, text, OPEN_PANEL]);
        if (problem) throw new Error(problem);
        return true;
      },
      { timeoutMs: 5000, message: `${css}${text === null ? "" : ` "${text}"`} in sight above the keyboard` },
    );
  }
}

/**
 * Taps an element (the first matching one that holds the text, when given) where it is drawn,
 * once it shows whole in the window with nothing over its centre: nothing is scrolled for it, so
 * what a person could not reach fails here. @param {Session} s @param {string} css @param {string} [text]
 */
export async function tapInSight(s, css, text) {
  await assertAboveKeyboard(s, [text === undefined ? css : [css, text]]);
  const [x, y] = await s.execute(
    `const box = [...document.querySelectorAll(arguments[0])].find((e) => arguments[1] === null || e.textContent.includes(arguments[1])).getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2]`,
    [css, text ?? null],
  );
  await s.tapPoint(x, y);
}

// Where a scrolling box stands: its offset and the most it can scroll, and the middle of the part
// of it that the window shows, where a finger would swipe it.
const SCROLL_STATE = `const box = document.querySelector(arguments[0]);
  const r = box.getBoundingClientRect();
  const top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
  return { offset: box.scrollTop, most: box.scrollHeight - box.clientHeight, x: r.left + r.width / 2, y: (top + bottom) / 2 };`;

/**
 * Swipes the box up, a finger's length at a time, until `reached` answers true (at most eight
 * swipes); fails when a swipe leaves the box where it was. @param {Session} s @param {string} box
 * @param {() => Promise<boolean>} reached
 */
export async function swipeUntil(s, box, reached, { what = "the end" } = {}) {
  for (let swipes = 0; !(await reached()); swipes += 1) {
    const before = await s.execute(SCROLL_STATE, [box]);
    if (swipes === 8) throw new Error(`${box} swiped eight times without showing ${what} (scrolled ${before.offset} of ${before.most})`);
    if (before.offset >= before.most - 1) {
      // At its end already (the swipe before may have come to rest since `reached` was asked).
      if (await reached()) return;
      throw new Error(`${box} at its end (${before.offset} of ${before.most}) without showing ${what}`);
    }
    await s.swipe(before.x, before.y, 300);
    // The engine scrolls a swipe's ticks one after another: the box has come to rest once it has
    // moved and two reads apart show it where it was.
    let last = before.offset;
    await until(
      async () => {
        const now = (await s.execute(SCROLL_STATE, [box])).offset;
        const resting = now !== before.offset && now === last;
        last = now;
        return resting;
      },
      { timeoutMs: 3000, intervalMs: 120, message: `${box} scrolled by a swipe from ${before.offset} (of ${before.most})` },
    );
  }
}

/** Swipes the box up to its end. @param {Session} s @param {string} box */
export async function swipeToEnd(s, box) {
  await swipeUntil(
    s,
    box,
    async () => {
      const { offset, most } = await s.execute(SCROLL_STATE, [box]);
      return offset >= most - 1;
    },
    { what: "its end" },
  );
}

// What keeps an element's top from showing in the box that scrolls it: the box scrolled past the
// most its content lets it, or the element's top above or below the box's part of the window.
const OUT_OF_BOX = `const [box, element] = [document.querySelector(arguments[0]), document.querySelector(arguments[1])];
  if (!element) return "not drawn";
  const most = box.scrollHeight - box.clientHeight;
  if (box.scrollTop > most + 1) return "the box scrolled to " + Math.round(box.scrollTop) + " while its content lets it scroll " + most;
  const outer = box.getBoundingClientRect(), r = element.getBoundingClientRect();
  const top = Math.max(outer.top, 0), bottom = Math.min(outer.bottom, innerHeight);
  if (r.top < top - 0.5 || r.top >= bottom) return "at y " + Math.round(r.top) + "–" + Math.round(r.bottom) + ", the box showing " + Math.round(top) + "–" + Math.round(bottom);
  return "";`;

/**
 * Waits until the element's top shows inside the part of the window where the box that scrolls it
 * stands, the box scrolled no further than its content lets it.
 * @param {Session} s @param {string} box @param {string} element
 */
export async function assertShownInBox(s, box, element) {
  await until(
    async () => {
      const problem = await s.execute(OUT_OF_BOX, [box, element]);
      if (problem) throw new Error(problem);
      return true;
    },
    { timeoutMs: 5000, message: `${element} shown in ${box}` },
  );
}

/**
 * Types into a field as a person does: taps it where it is drawn, lets the on-screen keyboard open,
 * types on its keys, and checks that the field holds the text, or what its mask `shows` for it
 * (compared without case: fields may upper-case it), so a lost key fails here.
 * @param {Session} s @param {string} css @param {string} text @param {{ shows?: string }} [options]
 */
export async function fillField(s, css, text, { shows = text } = {}) {
  await s.click(css);
  await typeOnKeyboard(s, text);
  await until(
    async () => {
      const value = String(await s.execute("return document.querySelector(arguments[0])?.value ?? ''", [css]));
      if (value.toLowerCase() === shows.toLowerCase()) return "held";
      throw new Error(`it holds "${value}"`);
    },
    { timeoutMs: 5000, message: `${css} holding "${shows}"` },
  );
}

/** Opens an entry of the side menu by its catalogue keys: the groups that hold it, then its own. @param {Session} s */
export async function openSideMenuEntry(s, ...titles) {
  await s.click(byTestId("side-menu-button"));
  for (const title of titles) await s.click(`${byTestId("side-menu")} [data-title="${title}"]`);
}

/** Presses the printer's button in the picker. @param {Session} s */
export async function pickPrinter(s, caption) {
  await s.find(byTestId("printer-picker"), { timeoutMs: 30_000 });
  await s.click(byTestId("printer-button"), { text: caption, timeoutMs: 30_000 });
}

/** Waits until the wizard shows the step of this index. @param {Session} s */
export async function waitForStep(s, index, timeoutMs = 30_000) {
  await until(
    async () => Number(await (await s.find(byTestId("stepper"))).attribute("data-step")) === index && (await s.all(byTestId("stepper-step"))).length > 0,
    { timeoutMs, message: `step ${index}` },
  );
}

/** Presses the wizard's next button once it can be pressed. @param {Session} s */
export async function stepperNext(s) {
  await until(async () => (await s.find(byTestId("stepper-next"))).enabled(), { message: "the next button" });
  await s.click(byTestId("stepper-next"));
}

/** Chooses an option of a select field by its text. @param {Session} s */
export async function chooseOption(s, name, label) {
  await s.click(byTestId(`select-trigger-${name}`));
  await s.click('[role="option"]', { text: label });
}

/** The open dialog that shows this text. @param {Session} s */
export const dialogWith = (s, text) => s.find('[role="dialog"]', { text });

/**
 * Takes a photo on a photo step: waits for the live camera, presses the photograph button, lets the
 * countdown run and saves the crop. @param {Session} s
 */
export async function takePhoto(s, button = byTestId("stepper-next")) {
  await s.find(`${byTestId("camera-frame")}[data-state="live"]`, { timeoutMs: 30_000 });
  await until(async () => (await s.find(button)).enabled(), { message: "the photograph button" });
  await s.click(button);
  await s.find('[role="dialog"] .cropper-crop-box', { timeoutMs: 30_000 });
  await s.click('[role="dialog"] button', { text: "Salvar" });
  await until(async () => (await s.all('[role="dialog"] .cropper-crop-box')).length === 0, { message: "the crop dialog closed" });
}
