// The bridge's round trip in the real window: the page calls `greet` 1,000 times through
// window.__QUORVEL__, and a bare WebKitGTK window answers the same loop from one message handler
// with reply, measured in the same run under the same display.
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { promisify } from "node:util";
import { fileURLToPath } from "node:url";

const MEASURE = fileURLToPath(new URL("../roundtrip/measure.js", import.meta.url));
const BARE_PAGE = fileURLToPath(new URL("../roundtrip/bare.html", import.meta.url));
const ROUNDS = 1000;

export default {
  name: "bridge round trip: greet in the kiosk window beside a bare message handler",
  async run({ mark, kiosk, bare, stack, assert, figures }) {
    const { session } = await kiosk();
    await session.waitForPath("/login");
    mark("login");
    const measured = await session.executeAsync(
      `${readFileSync(MEASURE, "utf8")}
       const done = arguments[arguments.length - 1];
       const greet = () => window.__QUORVEL__.invoke("greet", { name: "Ana" });
       greet().then((answer) => {
         if (answer !== "Hello, Ana! You've been greeted from C++!") throw new Error("greet answered " + answer);
         return measureRoundTrips(greet, ${ROUNDS});
       }).then(done, (error) => done({ error: String(error) }));`,
    );
    assert.equal(measured.error, undefined, measured.error);
    mark("measured");
    const { stdout } = await promisify(execFile)(bare, [BARE_PAGE], { env: stack.env, timeout: 60_000 });
    const bareFigures = JSON.parse(stdout.trim().split("\n").at(-1));
    figures.bridge = { kiosk: measured, bare: bareFigures };
    assert.equal(measured.count, ROUNDS);
    assert.equal(bareFigures.count, ROUNDS);
  },
};
