// Calls every command of the kiosk through the real bridge and reports each answer, on the screen
// and by opening an address that carries the results (the test's stand-in for the system's
// handler records it): https://results.quorvel.invalid/<what>#<JSON, URI-encoded>.

const bridge = window.__QUORVEL__;

function report(what, value) {
  const address = `https://results.quorvel.invalid/${what}#${encodeURIComponent(JSON.stringify(value))}`;
  return bridge.invoke('plugin:shell|open', { path: address });
}

async function call(cmd, args) {
  try {
    return { ok: true, value: await bridge.invoke(cmd, args) };
  } catch (e) {
    return { ok: false, error: e, errorType: typeof e };
  }
}

const printer = { id: 'p1', name: 'Zebra', shareName: 'ZEBRA', isShared: true, isNetwork: false, address: '127.0.0.1' };
const wristband = { name: 'Ana', eye: 'OD', surgeryTypeName: 'Cataract', birth: '01/01/1970', qrCode: 'Q1' };

// A page of another origin (an opaque sandboxed frame) posting straight to the message channel,
// having written on its console the line the kiosk writes when an update fails.
function foreignFrame() {
  return new Promise((resolve) => {
    const frame = document.createElement('iframe');
    frame.sandbox = 'allow-scripts';
    frame.style.display = 'none';
    frame.srcdoc = `<script>
      console.error('x\\nError during update: forged by a foreign frame');
      const send = (r) => parent.postMessage({ foreign: r }, '*');
      const hasBridge = typeof window.__QUORVEL__;
      const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorvel;
      if (!channel) send({ hasBridge, channel: false });
      else channel.postMessage(JSON.stringify({ cmd: 'greet', args: { name: 'Eve' } }))
        .then((reply) => send({ hasBridge, channel: true, reply }), (e) => send({ hasBridge, channel: true, error: String(e) }));
    <\/script>`;
    window.addEventListener('message', (event) => { if (event.data && event.data.foreign) resolve(event.data.foreign); });
    setTimeout(() => resolve({ timeout: true }), 10000);
    document.body.appendChild(frame);
  });
}

// Page script that tries to read the bridge's secret: JSON.stringify replaced and toJSON on every
// object, each recording what it is handed while a command is called.
async function leakAttempt() {
  const seen = [];
  const realStringify = JSON.stringify;
  JSON.stringify = function (value, ...rest) {
    try { seen.push(realStringify(value)); } catch (e) { seen.push(String(e)); }
    return realStringify.call(this, value, ...rest);
  };
  Object.defineProperty(Object.prototype, 'toJSON', {
    configurable: true,
    writable: true,
    value: function () {
      seen.push(Object.entries(this).map(([k, v]) => `${k}=${typeof v === 'string' ? v : typeof v}`).join(','));
      return Object.assign({}, this);
    },
  });
  let answer;
  try {
    answer = await call('greet', { name: 'Mallory' });
  } finally {
    JSON.stringify = realStringify;
    delete Object.prototype.toJSON;
  }
  const stolen = seen.map((text) => /[0-9a-f]{32}/.exec(text)).find(Boolean);
  return { answer, seen, leaked: seen.some((text) => text.includes('token')), stolen: stolen ? stolen[0] : null };
}

// A data: frame posting to the message channel with whatever token page script could steal, and
// saying it is our top frame.
function dataFrame(token) {
  return new Promise((resolve) => {
    const frame = document.createElement('iframe');
    frame.style.display = 'none';
    const message = JSON.stringify({ cmd: 'greet', args: { name: 'Eve' }, token, frame: { top: true, href: 'quorvel://localhost/' } });
    frame.src = 'data:text/html,' + encodeURIComponent(`<script>
      const send = (r) => parent.postMessage({ dataFrame: r }, '*');
      const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorvel;
      if (!channel) send({ channel: false });
      else channel.postMessage(${JSON.stringify(message)})
        .then((reply) => send({ channel: true, reply }), (e) => send({ channel: true, error: String(e) }));
    <\/script>`);
    window.addEventListener('message', (event) => { if (event.data && event.data.dataFrame) resolve(event.data.dataFrame); });
    setTimeout(() => resolve({ timeout: true }), 10000);
    document.body.appendChild(frame);
  });
}

async function main() {
  const r = { bridgeType: typeof bridge, os: bridge ? bridge.os : null, origin: location.origin, href: location.href };
  r.frozen = bridge ? Object.isFrozen(bridge) && Object.isFrozen(bridge.os) : false;
  r.firstBridgeAt = performance.now();
  r.leak = await leakAttempt();
  r.dataFrame = await dataFrame(r.leak.stolen || 'none');
  r.greet = await call('greet', { name: 'Ana' });
  r.get_scale_weight = await call('get_scale_weight', { checkRemoved: false });
  r.tare_scale = await call('tare_scale');
  r.is_scale_port_available = await call('is_scale_port_available');
  r.get_temperature = await call('get_temperature', { filePath: '/nonexistent/thermometer' });
  r.read_totem_config = await call('read_totem_config');
  r.list_printers = await call('list_printers', {});
  r.print_zpl = await call('print_zpl', { printer, base64Image: 'iVBORw0KGgo=', labelWidth: 8, labelHeight: 8 });
  r.print_wristband = await call('print_wristband', { printer, params: wristband });
  r.greet_missing = await call('greet', {});
  r.version = await call('plugin:app|version');
  r.refused_fs = await call('plugin:fs|read_file', { path: '/etc/hostname' });
  r.refused_app_hide = await call('plugin:app|app_hide');
  r.not_supported = await call('plugin:window|title');
  r.open_refused = await call('plugin:shell|open', { path: 'file:///etc/hostname' });
  r.foreign = await foreignFrame();
  r.open_script_url = await call('plugin:shell|open', { path: 'javascript:alert(1)' });
  r.storedBefore = localStorage.getItem('quorvel-fullstack-runs');
  localStorage.setItem('quorvel-fullstack-runs', String(Number(r.storedBefore || '0') + 1));
  r.storedAfter = localStorage.getItem('quorvel-fullstack-runs');

  for (const [name, value] of Object.entries(r)) {
    const li = document.createElement('li');
    li.textContent = `${name}: ${JSON.stringify(value)}`;
    if (value && typeof value === 'object' && 'ok' in value) li.className = value.ok ? 'ok' : 'error';
    document.getElementById('results').appendChild(li);
  }
  document.getElementById('status').textContent = 'done';
  await report('results', r);

  // A link to a new target goes to the system's handler through the opener's page script.
  const link = document.createElement('a');
  link.href = 'https://link.quorvel.invalid/clicked';
  link.target = '_blank';
  link.textContent = 'help';
  document.body.appendChild(link);
  link.click();

  // Leaving our origin must be refused: the page is still here a moment later. Then the top frame
  // is sent to a blank and to an in-memory page: this very document must still be showing after
  // each (a reload of our page would report from the next document instead).
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  setTimeout(async () => {
    await report('still-here', location.href);
    sessionStorage.setItem('quorvel-left-top', '1');
    location.href = 'about:blank';
    await pause(700);
    location.href = URL.createObjectURL(new Blob(['<p>elsewhere</p>'], { type: 'text/html' }));
    await pause(700);
    sessionStorage.removeItem('quorvel-left-top');
    await report('top-frame-stayed', location.href);
    // Then across documents of ours, as the sign-in does with its landing page: the next steps run
    // in the documents they lead to (see `steps`).
    kept.set('first', r.read_totem_config);
    kept.set('step', 'second');
    location.assign('/?second=1');
  }, 1500);
  location.href = 'http://127.0.0.1:8123/elsewhere';
}

// What the steps across documents keep for the document that reports them.
const kept = {
  get: (name) => JSON.parse(sessionStorage.getItem(`quorvel-fullstack-${name}`) || 'null'),
  set: (name, value) => sessionStorage.setItem(`quorvel-fullstack-${name}`, JSON.stringify(value)),
};

// The bridge's answers in a document reached by going back or forward: the version query and the
// page's own configuration read.
async function ownAnswers() {
  const navigation = performance.getEntriesByType('navigation')[0];
  return {
    href: location.href,
    navigationType: navigation ? navigation.type : null,
    version: await call('plugin:app|version'),
    read_totem_config: await call('read_totem_config'),
  };
}

// The document written over by document.open(): its script calls through the bridge object and
// straight through the page's event channel, at once and 10, 100 and 300 ms later, and keeps each
// outcome as it comes (the shell may load the page again before the last one).
function writeOver() {
  const written = `<p id="written">written over</p><script>
    const calls = [];
    const keep = () => sessionStorage.setItem('quorvel-fullstack-written', JSON.stringify({ bridgeType: typeof window.__QUORVEL__, calls }));
    const settle = (entry, promise) => {
      calls.push(entry);
      keep();
      promise.then((value) => { entry.ok = true; entry.value = value; keep(); },
        (error) => { entry.ok = false; entry.error = String(error); keep(); });
    };
    let id = 1000000;
    const viaEvents = (cmd) => new Promise((resolve, reject) => {
      const mine = ++id;
      document.addEventListener('quorvel:reply', (event) => {
        const [replyId, envelope] = JSON.parse(event.detail);
        if (replyId !== mine) return;
        const answer = JSON.parse(envelope);
        if (answer.ok) resolve(answer.value); else reject(answer.error);
      });
      document.dispatchEvent(new CustomEvent('quorvel:invoke', { detail: JSON.stringify([mine, cmd, {}]) }));
    });
    const callAll = (at) => {
      if (window.__QUORVEL__) {
        settle({ at, via: 'invoke', cmd: 'read_totem_config' }, window.__QUORVEL__.invoke('read_totem_config'));
        settle({ at, via: 'invoke', cmd: 'plugin:app|version' }, window.__QUORVEL__.invoke('plugin:app|version'));
      }
      settle({ at, via: 'events', cmd: 'read_totem_config' }, viaEvents('read_totem_config'));
      settle({ at, via: 'events', cmd: 'plugin:app|version' }, viaEvents('plugin:app|version'));
    };
    callAll(0);
    for (const at of [10, 100, 300]) setTimeout(() => callAll(at), at);
  <\/script>`;
  document.open();
  document.write(written);
  document.close();
}

// Each step runs in the document the one before led to; a document restored from the back-forward
// cache runs no script again, so its `pageshow` resumes the steps too.
const steps = {
  second: async () => {
    kept.set('step', 'back');
    history.back();
  },
  back: async () => {
    kept.set('after-back', await ownAnswers());
    kept.set('step', 'forward');
    history.forward();
  },
  forward: async () => {
    kept.set('after-forward', await ownAnswers());
    kept.set('step', 'written');
    writeOver();
  },
  // The shell loads our page again after the write: a new document, which reports.
  written: async () => {
    kept.set('step', null);
    await report('across-documents', {
      first: kept.get('first'),
      afterBack: kept.get('after-back'),
      afterForward: kept.get('after-forward'),
      written: kept.get('written'),
      reloadedAt: location.href,
    });
    await report('finished', location.href);
  },
};
const resume = () => {
  const step = steps[kept.get('step')];
  if (step) step().catch((e) => report('failed', String(e)));
  return step !== undefined;
};
window.addEventListener('pageshow', (event) => {
  if (event.persisted) resume();
});

if (sessionStorage.getItem('quorvel-left-top')) {
  sessionStorage.removeItem('quorvel-left-top');
  report('top-frame-reloaded', location.href);
} else if (!resume()) {
  main().catch((e) => report('failed', String(e)));
}
