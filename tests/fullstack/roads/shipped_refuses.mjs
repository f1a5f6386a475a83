// The shipped kiosk never lets WebDriver in: started by the driver, it opens its window but nothing
// listens on the inspector address the driver gave it, so no session can ever be made.
import { connect } from "node:net";
import { readFileSync } from "node:fs";
import { until } from "../webdriver.mjs";

/** Whether something accepts connections on 127.0.0.1:port. */
const listening = (port) =>
  new Promise((resolve) => {
    const socket = connect({ host: "127.0.0.1", port });
    socket.once("connect", () => (socket.destroy(), resolve(true)));
    socket.once("error", () => resolve(false));
  });

export default {
  name: "the shipped kiosk refuses a WebDriver session",
  async run({ kiosk, shipped, assert }) {
    const { driver, kioskPid } = await kiosk({ binary: shipped, session: false });
    const request = driver.newSession(shipped, { timeoutMs: 120_000 }).then(
      () => "session",
      () => "refused",
    );
    const pid = await until(kioskPid, { message: "the kiosk's process" });
    await until(() => driver.output().includes("window main opens"), { timeoutMs: 30_000, message: "the kiosk's window" });
    const address = readFileSync(`/proc/${pid}/environ`, "utf8")
      .split("\0")
      .find((entry) => entry.startsWith("WEBKIT_INSPECTOR_SERVER="));
    assert.ok(address, "the driver names an inspector address");
    const port = Number(address.split(":").at(-1));
    assert.equal(await listening(port), false, `nothing listens on ${address}`);
    assert.equal(await Promise.race([request, "pending"]), "pending", "no session");
  },
};
