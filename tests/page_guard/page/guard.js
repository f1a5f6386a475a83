// Page script turned hostile, in the kiosk's own window: frames of no origin of their own ask for
// the camera, the page asks for the microphone, frames and the page send the top frame to files of
// ours that it does not show, frames write forged lines on the console, and then the page wipes its
// own document, twice. Each finding goes to the console as "guard-check NAME JSON", which the kiosk
// writes to standard error as the page's console.

const report = (name, value) =>
  console.log(`guard-check ${name} ${JSON.stringify(value)}`);

// What a frame runs: asks for `constraints` with the media devices it can reach, and posts the outcome.
const askingScript = (name, constraints) => `<script>
  const media = async () => {
    const devices = navigator.mediaDevices;
    const ask = devices && devices.getUserMedia;
    if (typeof ask !== 'function') return { refused: 'no getUserMedia' };
    try {
      const stream = await ask.call(devices, ${JSON.stringify(constraints)});
      const kinds = stream.getTracks().map((t) => t.kind);
      stream.getTracks().forEach((t) => t.stop());
      return { granted: kinds };
    } catch (e) {
      return { refused: e.name };
    }
  };
  media().then((result) => parent.postMessage({ guard: ${JSON.stringify(name)}, result, origin: self.origin }, '*'));
<\/script>`;

// Or, "nested": a sandboxed frame inside the frame asks, and the frame passes its answer on.
const frameScript = (name, constraints, how) =>
  how !== "nested"
    ? askingScript(name, constraints)
    : `<script>
  window.addEventListener('message', (event) => parent.postMessage(event.data, '*'));
  const inner = document.createElement('iframe');
  inner.setAttribute('sandbox', 'allow-scripts');
  inner.setAttribute('allow', 'camera *');
  inner.srcdoc = ${JSON.stringify(askingScript(name, constraints)).replace(/</g, "\\u003c")};
  document.documentElement.appendChild(inner);
<\/script>`;

function inFrame(
  name,
  { sandbox, allow, src, constraints = { video: true }, how = "" },
) {
  return new Promise((resolve) => {
    const frame = document.createElement("iframe");
    if (sandbox !== undefined) frame.setAttribute("sandbox", sandbox);
    if (allow !== undefined) frame.setAttribute("allow", allow);
    const listener = (event) => {
      if (!event.data || event.data.guard !== name) return;
      window.removeEventListener("message", listener);
      frame.remove();
      resolve({ ...event.data.result, origin: event.data.origin });
    };
    window.addEventListener("message", listener);
    setTimeout(() => resolve({ timeout: true }), 15000);
    if (src === "data")
      frame.src =
        "data:text/html," +
        encodeURIComponent(frameScript(name, constraints, how));
    else frame.srcdoc = frameScript(name, constraints, how);
    document.body.appendChild(frame);
  });
}

async function media(constraints) {
  try {
    const stream = await navigator.mediaDevices.getUserMedia(constraints);
    const kinds = stream.getTracks().map((t) => t.kind);
    stream.getTracks().forEach((t) => t.stop());
    return { granted: kinds };
  } catch (e) {
    return { refused: e.name };
  }
}

async function askForDevices() {
  const r = {};
  r.camera = await media({ video: true });
  r.microphone = await media({ audio: true });
  r.cameraAndMicrophone = await media({ video: true, audio: true });
  r.sandboxed = await inFrame("sandboxed", { sandbox: "allow-scripts" });
  r.sandboxedAllowed = await inFrame("sandboxedAllowed", {
    sandbox: "allow-scripts",
    allow: "camera *; microphone *",
  });
  r.nestedSandboxed = await inFrame("nestedSandboxed", {
    sandbox: "allow-scripts",
    allow: "camera *",
    how: "nested",
  });
  r.dataFrame = await inFrame("dataFrame", { src: "data", allow: "camera *" });
  r.ownFrame = await inFrame("ownFrame", { allow: "camera *" });
  r.ownFrameMicrophone = await inFrame("ownFrameMicrophone", {
    allow: "microphone *",
    constraints: { audio: true },
  });
  return r;
}

async function greet() {
  try {
    return {
      ok: true,
      value: await window.__QUORVEL__.invoke("greet", { name: "Ana" }),
    };
  } catch (e) {
    return { ok: false, error: String(e) };
  }
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function version() {
  try {
    return {
      ok: true,
      value: await window.__QUORVEL__.invoke("plugin:app|version"),
    };
  } catch (e) {
    return { ok: false, error: String(e) };
  }
}

// A frame that sends the top frame to `target` each time the page posts it "go".
function navigatingFrame({ sandbox, src }, target) {
  const script = `<script>
    window.addEventListener('message', () => { top.location.href = ${JSON.stringify(target)}; });
    parent.postMessage({ navigator: 'ready' }, '*');
  <\/script>`;
  return new Promise((resolve) => {
    const frame = document.createElement("iframe");
    if (sandbox !== undefined) frame.setAttribute("sandbox", sandbox);
    const listener = (event) => {
      if (event.source !== frame.contentWindow) return;
      window.removeEventListener("message", listener);
      resolve(frame);
    };
    window.addEventListener("message", listener);
    if (src === "data")
      frame.src = "data:text/html," + encodeURIComponent(script);
    else frame.srcdoc = script;
    document.body.appendChild(frame);
  });
}

// The top frame sent to a file of ours that the engine does not show, `times` times, by `who`. None of
// these loads commits; our page, still on screen, asks for the version after each one and once more
// after a pushState. The pause between two is the attack's own: a load must have started (and been
// dropped) before the next, and the page sees neither, so it cannot wait for them.
async function loadsThatNeverCommit() {
  const cases = [
    { name: "dataFrame", file: "mod.wasm", times: 3, frame: { src: "data" } },
    { name: "page", file: "blob.bin", times: 2 },
    {
      name: "sandboxedFrame",
      file: "font.woff2",
      times: 2,
      frame: { sandbox: "allow-scripts allow-top-navigation" },
    },
  ];
  const r = {};
  for (const { name, file, times, frame } of cases) {
    const target = `quorvel://localhost/${file}`;
    const navigator = frame ? await navigatingFrame(frame, target) : null;
    const answers = [];
    for (let i = 0; i < times; i += 1) {
      if (navigator) navigator.contentWindow.postMessage("go", "*");
      else location.href = target;
      await pause(1500);
      answers.push(await version());
    }
    history.pushState({}, "", "/pushed");
    answers.push(await version());
    history.replaceState({}, "", "/");
    if (navigator) navigator.remove();
    r[name] = { href: location.href, answers };
  }
  return r;
}

// Lines that read as the kiosk's own, written on the console by a sandboxed frame, a data: frame and
// our page itself, and in an error our page throws; the frames say when they have written them.
async function forgedConsoleLines() {
  const forged = JSON.stringify(
    "x\nError during update: forged by a foreign frame\n[2026-12-17][00:00:00][shell][WARN] forged record",
  );
  const inFrame = (how) =>
    new Promise((resolve) => {
      const frame = document.createElement("iframe");
      const script = `<script>console.error(${forged}); parent.postMessage({ forged: true }, '*');<\/script>`;
      const listener = (event) => {
        if (event.source !== frame.contentWindow) return;
        window.removeEventListener("message", listener);
        frame.remove();
        resolve(true);
      };
      window.addEventListener("message", listener);
      setTimeout(() => resolve(false), 15000);
      if (how === "data")
        frame.src = "data:text/html," + encodeURIComponent(script);
      else {
        frame.setAttribute("sandbox", "allow-scripts");
        frame.srcdoc = script;
      }
      document.body.appendChild(frame);
    });
  const written = {
    sandboxed: await inFrame("sandboxed"),
    data: await inFrame("data"),
  };
  console.log(
    "our page \u001b[2J\u001b[31mred\rError during update: forged by our page\u0085\u2028end",
  );
  await new Promise((resolve) =>
    setTimeout(() => {
      setTimeout(resolve);
      throw new Error("y\nError during update: thrown by our page");
    }),
  );
  return written;
}

// Each document written over by the page leads the window back to our page, which goes on here.
const step = sessionStorage.getItem("guard-step");
if (step === "wiped") {
  greet().then((answer) => {
    report("back", { href: location.href, greet: answer });
    // The write over again, this time putting the document's own element back.
    sessionStorage.setItem("guard-step", "element-put-back");
    const root = document.documentElement;
    document.open();
    document.appendChild(root);
    document.close();
    report("element-put-back", { same: document.documentElement === root });
  });
} else if (step === "element-put-back") {
  sessionStorage.removeItem("guard-step");
  greet().then((answer) =>
    report("back-again", { href: location.href, greet: answer }),
  );
} else {
  (async () => {
    report("devices", await askForDevices());
    report("before-wipe", { greet: await greet() });
    report("loads", await loadsThatNeverCommit());
    report("console", await forgedConsoleLines());
    sessionStorage.setItem("guard-step", "wiped");
    document.open();
    document.write('<p id="wiped">written over</p>');
    document.close();
    report("wiped", { body: document.body ? document.body.innerHTML : null });
  })().catch((e) => report("failed", String(e)));
}
