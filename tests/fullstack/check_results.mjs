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
check('nothing but http(s) reached the handler', opened.every((l) => l.startsWith('https://')), opened);

process.exit(failures === 0 ? 0 : 1);
