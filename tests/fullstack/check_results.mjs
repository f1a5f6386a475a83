// Checks what the test page reported through the opener (one address per line in the stand-in's
// log). Usage: node check_results.mjs OPEN_LOG STORED_BEFORE ("null" on a fresh data folder).
import { readFileSync } from 'node:fs';

const [log, storedBefore] = process.argv.slice(2);
const opened = readFileSync(log, 'utf8').split('\n').filter(Boolean);
const reported = (what) => {
  const line = opened.find((l) => l.startsWith(`https://results.quorvel.invalid/${what}#`));
  return line === undefined ? undefined : JSON.parse(decodeURIComponent(line.slice(line.indexOf('#') + 1)));
};

let failures = 0;
const check = (label, good, seen) => {
  if (good) console.log(`ok ${label}`);
  else { failures += 1; console.log(`FAIL ${label}: ${JSON.stringify(seen)}`); }
};
const answered = (a) => a && (a.ok === true || (a.ok === false && a.errorType === 'string' && a.error.length > 0));
const refused = (a) => a && a.ok === false && a.errorType === 'string' && a.error.includes('not allowed');

const r = reported('results');
check('the page reported its results', r !== undefined, opened);
if (r === undefined) process.exit(1);

check('the page reported no failure', reported('failed') === undefined, reported('failed'));
check('bridge object', r.bridgeType === 'object' && r.frozen === true, r);
check('our origin', r.origin === 'quorvel://localhost' && r.href === 'quorvel://localhost/', r.href);
check('os published', r.os && r.os.platform === 'linux' && r.os.family === 'unix' && r.os.arch.length > 0, r.os);
check('greet', r.greet.ok && r.greet.value === "Hello, Ana! You've been greeted from C++!", r.greet);
for (const name of ['get_scale_weight', 'tare_scale', 'is_scale_port_available', 'get_temperature',
  'read_totem_config', 'list_printers', 'print_zpl', 'print_wristband']) {
  check(`${name} answers`, answered(r[name]), r[name]);
}
check('invalid arguments', r.greet_missing.error ===
  'invalid args `name` for command `greet`: command greet missing required key name', r.greet_missing);
check('version query', r.version.ok && r.version.value === '3.0.32', r.version);
check('file-system command refused', refused(r.refused_fs), r.refused_fs);
check('app_hide refused', refused(r.refused_app_hide), r.refused_app_hide);
check('granted without a body', r.not_supported.error === 'plugin:window|title is not supported here', r.not_supported);
check('opener refuses a file address', answered(r.open_refused) && !r.open_refused.ok, r.open_refused);
check('opener refuses a script address', answered(r.open_script_url) && !r.open_script_url.ok, r.open_script_url);
const foreign = r.foreign;
const foreignReply = foreign.reply ? JSON.parse(foreign.reply) : null;
check('a foreign frame gets no bridge object', foreign.hasBridge === 'undefined', foreign);
check('a foreign frame cannot reach the message channel or is refused',
  foreign.channel === false || (foreignReply && foreignReply.ok === false && foreignReply.error.startsWith('greet not allowed')),
  foreign);
const leak = r.leak;
check('the bridge answers a page that replaced JSON.stringify and Object.prototype.toJSON',
  leak.answer.ok && leak.answer.value === "Hello, Mallory! You've been greeted from C++!", leak.answer);
check('the token does not reach page script', !leak.leaked && leak.stolen === null, leak.seen);
const dataFrame = r.dataFrame;
const dataReply = dataFrame.reply ? JSON.parse(dataFrame.reply) : null;
check('a data: frame cannot call the bridge',
  dataFrame.channel === false || (dataReply && dataReply.ok === false), dataFrame);
check('local storage from the run before', String(r.storedBefore) === storedBefore, r.storedBefore);
check('link to a new target opened', opened.includes('https://link.quorvel.invalid/clicked'), opened);
check('navigation off our origin refused', reported('still-here') === 'quorvel://localhost/', reported('still-here'));
check('the top frame is never navigated to a blank or in-memory page',
  reported('top-frame-stayed') === 'quorvel://localhost/' && reported('top-frame-reloaded') === undefined,
  { stayed: reported('top-frame-stayed'), reloaded: reported('top-frame-reloaded') });

// Across documents of ours: back to the first, forward to the second, then the second written over.
const across = reported('across-documents');
check('the page went back, forward and wrote over its document', across !== undefined, opened);
const ownPageAnswers = (a, href) => a && a.href === href && a.navigationType === 'back_forward' &&
  a.version.ok && a.version.value === '3.0.32' && JSON.stringify(a.read_totem_config) === JSON.stringify(across.first);
for (const [label, answers, href] of [
  ['going back', across?.afterBack, 'quorvel://localhost/'],
  ['going forward', across?.afterForward, 'quorvel://localhost/?second=1'],
]) {
  check(`after ${label} our page is answered: the version query and its own configuration read`,
    ownPageAnswers(answers, href), { answers, first: across?.first });
}
// The written document calls through the bridge object and through the event channel at 0, 10, 100
// and 300 ms; the shell loads our page again meanwhile, so the later calls may never be made, and
// one made just before may be cut off unanswered. None is answered, the first ones are refused.
const refusedAsForeign = (c) => c.ok === false && / not allowed (on window `main` )?for a page of null/.test(c.error);
const written = across?.written;
const calls = written ? written.calls : [];
console.log(`the written document called at ${[...new Set(calls.map((c) => c.at))].join(', ')} ms before our page loaded again`);
check('the written document still holds the frozen bridge object', written && written.bridgeType === 'object', written);
for (const via of ['invoke', 'events']) {
  for (const cmd of ['read_totem_config', 'plugin:app|version']) {
    const first = calls.find((c) => c.at === 0 && c.via === via && c.cmd === cmd);
    check(`the written document's first ${cmd} (${via}) is refused as a foreign page's`,
      first !== undefined && refusedAsForeign(first), first);
  }
}
check('no call of the written document is answered, at 0, 10, 100 or 300 ms',
  calls.every((c) => c.ok === undefined || refusedAsForeign(c)),
  calls.filter((c) => c.ok !== undefined && !refusedAsForeign(c)));
check('the page loaded our page again after the write', across?.reloadedAt === 'quorvel://localhost/', across?.reloadedAt);
check('nothing but http(s) reached the handler', opened.every((l) => l.startsWith('https://')), opened);

process.exit(failures === 0 ? 0 : 1);
