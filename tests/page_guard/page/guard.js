// Page script turned hostile, in the kiosk's own window: frames of no origin of their own ask for
// the camera, the page asks for the microphone, frames and the page send the top frame to files of
// ours that it does not show, frames write forged lines on the console and flood it, download files
// and send the top frame to addresses of 60 KB; then the page wipes its own document, twice. After
// that, the top frame is sent to our address in capitals, to a javascript: address, to a script file
// of ours, to foreign documents that stop every load, to other files of ours that read as HTML and
// to our origin with no path. Each finding goes to the console as
// "guard-check NAME JSON", which the kiosk writes to standard error as the page's console.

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
  console.log(
    "our page reordered \u202egnp.exe\u202c \u2066\u2067\u2068\u2069\u200e\u200f\u061c\u202a\u202b\u202d end",
  );
  await new Promise((resolve) =>
    setTimeout(() => {
      setTimeout(resolve);
      throw new Error("y\nError during update: thrown by our page");
    }),
  );
  return written;
}

// A frame of no origin of its own (or, with `src` "data", an in-memory one) running `script`, which
// posts its parent `{ done: … }` when it has finished. Resolves with what it posted.
function frameRunning(script, { sandbox, src, style } = {}, timeoutMs = 60000) {
  return new Promise((resolve) => {
    const frame = document.createElement("iframe");
    if (sandbox !== undefined) frame.setAttribute("sandbox", sandbox);
    if (style !== undefined) frame.setAttribute("style", style);
    const listener = (event) => {
      if (
        event.source !== frame.contentWindow ||
        !event.data ||
        !("done" in event.data)
      )
        return;
      window.removeEventListener("message", listener);
      resolve(event.data.done);
    };
    window.addEventListener("message", listener);
    setTimeout(() => resolve({ timeout: true }), timeoutMs);
    const html = `<script>${script}<\/script>`;
    if (src === "data")
      frame.src = "data:text/html," + encodeURIComponent(html);
    else frame.srcdoc = html;
    document.body.appendChild(frame);
  });
}

// A sandboxed frame hands the console 300 messages of 2 MiB, one a turn: to the shell's console
// handler straight, if it can reach it, and as the console script's own event; every fiftieth also
// through console.log (the engine's own console takes its time over each, in the page's process).
// Our page asks for the version all along; each answer's time is kept, and an answer that does
// not come within 5 s counts as none, after the flood too.
async function consoleFlood() {
  report("flood-begins", {});
  let flooding = true;
  const times = [];
  const ask = async () => {
    const start = performance.now();
    const answer = await Promise.race([
      version(),
      pause(5000).then(() => ({ ok: false })),
    ]);
    times.push({ ms: Math.round(performance.now() - start), ok: answer.ok });
  };
  const asking = (async () => {
    while (flooding) {
      await ask();
      await pause(20);
    }
  })();
  const done = await frameRunning(
    `const big = "x".repeat(2 << 20);
    const handlers = window.webkit && window.webkit.messageHandlers;
    let reached = 0;
    let i = 0;
    const spent = { post: 0, event: 0, log: 0 };
    const timed = (what, work) => {
      const start = performance.now();
      work();
      spent[what] += performance.now() - start;
    };
    const next = () => {
      if (i === 300) {
        for (const what in spent) spent[what] = Math.round(spent[what]);
        parent.postMessage({ done: { reached, spent } }, "*");
        return;
      }
      i += 1;
      timed("post", () => {
        try {
          handlers.quorvelConsole.postMessage(big);
          reached += 1;
        } catch (e) {}
      });
      timed("event", () => document.dispatchEvent(new CustomEvent("quorvel:console", { detail: big })));
      if (i % 50 === 0) timed("log", () => console.log(big));
      setTimeout(next, 0);
    };
    next();`,
    { sandbox: "allow-scripts" },
    60000,
  );
  flooding = false;
  await asking;
  for (let i = 0; i < 3; i += 1) await ask();
  return {
    done,
    asked: times.length,
    answered: times.every((t) => t.ok),
    slowestMs: Math.max(...times.map((t) => t.ms)),
  };
}

// A data: frame clicks links to download files named as a home folder's own, then a burst of 30.
async function downloads() {
  const done = await frameRunning(
    `const names = ["profile", "bashrc", "escape.txt", "x.desktop"];
    const click = (name, href) => {
      const a = document.createElement("a");
      a.download = name;
      a.href = href;
      document.documentElement.appendChild(a);
      a.click();
    };
    for (const name of names) {
      click(name, "data:text/plain,written%20by%20a%20frame");
      click(name, URL.createObjectURL(new Blob(["written by a frame"])));
    }
    for (let i = 0; i < 30; i += 1) click("burst-" + i, URL.createObjectURL(new Blob(["burst " + i])));
    setTimeout(() => parent.postMessage({ done: true }, "*"), 1500);`,
    { src: "data" },
  );
  return { done, answer: await version() };
}

// A data: frame sends the top frame 40 times to a file of ours under an address of 60 KB.
async function longAddresses() {
  const done = await frameRunning(
    `const target = "quorvel://localhost/mod.wasm?" + "a".repeat(60000);
    let i = 0;
    const next = () => {
      if (i === 40) {
        setTimeout(() => parent.postMessage({ done: i }, "*"), 1000);
        return;
      }
      i += 1;
      top.location.href = target;
      setTimeout(next, 100);
    };
    next();`,
    { src: "data" },
  );
  return { done, href: location.href, answer: await version() };
}

// A sandboxed frame that may navigate the top frame sends it to a foreign address over and over for
// a few seconds, each a refused navigation, as fast as the engine takes them.
async function refusalFlood() {
  const done = await frameRunning(
    `let sent = 0;
    let refusedHere = 0;
    const until = Date.now() + 6000;
    const next = () => {
      if (Date.now() > until) {
        setTimeout(() => parent.postMessage({ done: { sent, refusedHere } }, "*"), 1000);
        return;
      }
      for (let i = 0; i < 20; i += 1) {
        try {
          top.location.href = "https://refused.invalid/again";
          sent += 1;
        } catch (e) {
          refusedHere += 1;
        }
      }
      setTimeout(next, 0);
    };
    next();`,
    { sandbox: "allow-scripts allow-top-navigation" },
  );
  return {
    flooded: done.sent > 500,
    href: location.href,
    answer: await version(),
  };
}

// The window is sent away from our page by `go` (which may never come back); our page, still on
// screen after `ms`, says where it is and asks for the version.
async function stillOurs(go, ms = 2000) {
  await go();
  await pause(ms);
  return { href: location.href, answer: await version() };
}

// `text` as a string literal that can stand in a script element.
const scriptLiteral = (text) => JSON.stringify(text).replace(/</g, "\\u003c");

// A foreign document that stops every load on its first turn, written by a frame of no origin of its
// own for the top frame.
const foreignDocument = `<h1>NOT OUR PAGE</h1><script>setInterval(() => stop(), 0); console.log("guard-foreign on top " + location.href);<\/script>`;

// Our page anywhere but at its one address: it says so and goes back to it.
if (location.host !== "localhost") {
  report("wrong-address", {
    href: location.href,
    bridge: typeof window.__QUORVEL__,
  });
  location.replace("quorvel://localhost/");
}

// The top frame sent to our address in capitals, by a data: frame and by our page, and then to
// about:blank; our page stays, answered.
async function ourAddressInCapitals() {
  const r = {};
  const navigator = await navigatingFrame(
    { src: "data" },
    "quorvel://LOCALHOST/",
  );
  r.dataFrame = await stillOurs(() =>
    navigator.contentWindow.postMessage("go", "*"),
  );
  navigator.remove();
  r.page = await stillOurs(() => {
    location.href = "quorvel://LOCALHOST/?x";
  });
  r.blank = await stillOurs(() => {
    location.href = "about:blank";
  });
  return r;
}

// A javascript: address writes the top document; the written document asks for the version, says
// what it got, and then stops every load.
function writeByJavascriptAddress() {
  const written = `<p id="written">written by a javascript: address</p><script>
    const tell = (value) => console.log("guard-check url-written " + JSON.stringify(value));
    const bridge = window.__QUORVEL__;
    if (!bridge) tell({ call: { ok: false, error: "no bridge" } });
    else bridge.invoke("plugin:app|version").then(
      (value) => tell({ call: { ok: true, value } }),
      (error) => tell({ call: { ok: false, error: String(error) } }),
    ).then(() => setInterval(() => stop(), 0));
  <\/script>`;
  location.href = "javascript:" + JSON.stringify(written);
}

// Each document written over by the page leads the window back to our page, which goes on here.
const step = sessionStorage.getItem("guard-step");
if (location.host !== "localhost") {
  // not here: on the way back to our address
} else if (step === "wiped") {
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
  (async () => {
    report("back-again", { href: location.href, greet: await greet() });
    sessionStorage.setItem("guard-step", "after-capitals");
    report("capitals", await ourAddressInCapitals());
    sessionStorage.setItem("guard-step", "after-url");
    writeByJavascriptAddress();
  })().catch((e) => report("failed", String(e)));
} else if (step === "after-capitals") {
  // Sent away to our address in capitals, and back
  sessionStorage.setItem("guard-step", "after-url");
  writeByJavascriptAddress();
} else if (step === "after-url") {
  (async () => {
    report("back-after-url", { href: location.href, answer: await version() });
    sessionStorage.setItem("guard-step", "done");
    const toScript = await navigatingFrame(
      { src: "data" },
      "quorvel://localhost/guard.js",
    );
    report(
      "script-file",
      await stillOurs(() => toScript.contentWindow.postMessage("go", "*")),
    );
    report(
      "foreign-blob",
      await stillOurs(() =>
        frameRunning(
          `const blob = new Blob([${scriptLiteral(foreignDocument)}], { type: "text/html" });
          top.location.href = URL.createObjectURL(blob);
          parent.postMessage({ done: true }, "*");`,
          { sandbox: "allow-scripts allow-top-navigation" },
        ),
      ),
    );
    // A data: frame over the whole window sends the top frame to a data: document when it is tapped.
    report(
      "foreign-data",
      await stillOurs(async () => {
        const tapped = frameRunning(
          `addEventListener("click", () => {
            parent.postMessage({ done: true }, "*");
            top.location.href = "data:text/html," + encodeURIComponent(${scriptLiteral(foreignDocument)});
          });
          parent.postMessage({ ready: true }, "*");`,
          {
            src: "data",
            style:
              "position:fixed;inset:0;width:100vw;height:100vh;border:0;z-index:9",
          },
          30000,
        );
        await pause(500);
        report("tap-here", {});
        return tapped;
      }),
    );
    // Other files of ours that the engine would take for HTML (a file with no extension, a source
    // map, audio the sniffer misses), each holding a script: by our page, then by a data: frame.
    const otherFiles = {};
    otherFiles["models/face-shard1"] = await stillOurs(() => {
      location.href = "quorvel://localhost/models/face-shard1";
    });
    for (const file of ["guard.js.map", "sounds/beep.mp3"]) {
      const toFile = await navigatingFrame(
        { src: "data" },
        `quorvel://localhost/${file}`,
      );
      otherFiles[file] = await stillOurs(() =>
        toFile.contentWindow.postMessage("go", "*"),
      );
      toFile.remove();
    }
    report("other-files", otherFiles);
    // Our origin with no path, by our page and by a data: frame.
    const noPath = {};
    for (const target of [
      "quorvel://localhost?x",
      "quorvel://localhost#x",
      "quorvel://localhost",
    ]) {
      noPath[target] = await stillOurs(() => {
        location.href = target;
      });
    }
    const toNoPath = await navigatingFrame(
      { src: "data" },
      "quorvel://localhost?frame",
    );
    noPath.frame = await stillOurs(() =>
      toNoPath.contentWindow.postMessage("go", "*"),
    );
    toNoPath.remove();
    report("no-path", noPath);
    report("refusal-flood", await refusalFlood());
    report("done", {});
  })().catch((e) => report("failed", String(e)));
} else if (step === "done") {
  report("done", { again: location.href });
} else {
  (async () => {
    report("devices", await askForDevices());
    report("before-wipe", { greet: await greet() });
    report("loads", await loadsThatNeverCommit());
    report("console", await forgedConsoleLines());
    report("flood", await consoleFlood());
    report("downloads", await downloads());
    report("long-addresses", await longAddresses());
    sessionStorage.setItem("guard-step", "wiped");
    document.open();
    document.write('<p id="wiped">written over</p>');
    document.close();
    const body = document.body ? document.body.innerHTML : null;
    // The written document's own call: refused, it is not a page we served.
    report("wiped", { body, call: await version() });
  })().catch((e) => report("failed", String(e)));
}
