import { describe, expect, it } from "vitest";
import { FACE_LOGIN_MAX_ATTEMPTS, INITIAL_ATTEMPTS, nextAttempts, shouldDetect, type AttemptEvent } from "./faceLoginAttempts";
import { faceAreaRatio, faceScanInstruction, passesAll, PASSED_FACE_TESTS, testFace, type FaceTests } from "./faceRules";

const frame = { width: 640, height: 480 };

describe("faceAreaRatio", () => {
  it.each([
    [{ width: 320, height: 240 }, frame, 0.25],
    [{ width: 64, height: 48 }, frame, 0.01],
    [{ width: 100, height: 100 }, { width: 0, height: 480 }, 0],
    [{ width: 100, height: 100 }, { width: Number.NaN, height: 480 }, 0],
    [{ width: Number.NaN, height: 100 }, frame, 0],
  ])("%o in %o → %d", (box, size, ratio) => {
    expect(faceAreaRatio(box, size)).toBeCloseTo(ratio, 10);
  });
});

describe("testFace: area ratio bounds and score, first failure wins", () => {
  const fails = (name: keyof FaceTests): FaceTests => ({ ...PASSED_FACE_TESTS, [name]: false });
  it.each([
    [0.1, 0.9, fails("isValidMinFaceRatio")],
    [0.1199, 0.9, fails("isValidMinFaceRatio")],
    [0.12, 0.9, PASSED_FACE_TESTS],
    [0.2, 0.9, PASSED_FACE_TESTS],
    [0.3, 0.9, PASSED_FACE_TESTS],
    [0.3001, 0.9, fails("isValidMaxFaceRatio")],
    [0.4, 0.9, fails("isValidMaxFaceRatio")],
    [0.2, 0.5, PASSED_FACE_TESTS],
    [0.2, 0.4999, fails("isValidFaceScore")],
    // A too-far face with a poor score reports only the distance.
    [0.05, 0.1, fails("isValidMinFaceRatio")],
    [0.5, 0.1, fails("isValidMaxFaceRatio")],
    [Number.NaN, 0.9, fails("isValidMinFaceRatio")],
    [0.2, Number.NaN, fails("isValidFaceScore")],
  ])("ratio %d, score %d", (ratio, score, expected) => {
    const tests = testFace(ratio, score);
    expect(tests).toEqual(expected);
    expect(passesAll(tests)).toBe(expected === PASSED_FACE_TESTS);
  });
});

describe("faceScanInstruction", () => {
  const all = PASSED_FACE_TESTS;
  it.each([
    [true, { ...all, isValidFaceScore: false }, true, "auth:scanInstructions:holdStill"],
    [false, { isValidFaceScore: false, isValidMinFaceRatio: false, isValidMaxFaceRatio: false }, true, "auth:scanInstructions:faceNotDetected"],
    [false, { ...all, isValidMinFaceRatio: false, isValidMaxFaceRatio: false }, false, "auth:scanInstructions:tooFar"],
    [false, { ...all, isValidMaxFaceRatio: false }, true, "auth:scanInstructions:tooClose"],
    [false, all, true, "auth:scanInstructions:frameFace"],
    [false, all, false, undefined],
  ])("detected %s, tests %o, default %s → %s", (detected, tests, showDefault, key) => {
    expect(faceScanInstruction(detected, tests, showDefault)).toBe(key);
  });

  it("follows the picture: 10 % too far, 40 % too close, 20 % accepted", () => {
    expect(faceScanInstruction(false, testFace(0.1, 0.9), true)).toBe("auth:scanInstructions:tooFar");
    expect(faceScanInstruction(false, testFace(0.4, 0.9), true)).toBe("auth:scanInstructions:tooClose");
    const accepted = testFace(0.2, 0.9);
    expect(passesAll(accepted)).toBe(true);
    expect(faceScanInstruction(true, accepted, true)).toBe("auth:scanInstructions:holdStill");
  });
});

describe("face sign-in attempts", () => {
  const run = (events: AttemptEvent[]) => events.reduce(nextAttempts, INITIAL_ATTEMPTS);
  const failures = (count: number): AttemptEvent[] => Array.from({ length: count }, () => ["failed", "pauseEnded"] as AttemptEvent[]).flat();

  it("pauses detection after a failure and counts it when the pause ends", () => {
    const paused = run(["failed"]);
    expect(paused).toEqual({ attempts: 0, paused: true, redoOpen: false });
    expect(shouldDetect(paused, false)).toBe(false);
    expect(shouldDetect(run(failures(1)), false)).toBe(true);
    expect(shouldDetect(run(failures(1)), true)).toBe(false);
  });

  it("opens the redo dialog at the 21st failure, and again after 20 more once confirmed", () => {
    const twenty = run(failures(FACE_LOGIN_MAX_ATTEMPTS));
    expect(twenty.redoOpen).toBe(false);
    expect(shouldDetect(twenty, false)).toBe(true);
    const opened = run(failures(FACE_LOGIN_MAX_ATTEMPTS + 1));
    expect(opened).toEqual({ attempts: 21, paused: false, redoOpen: true });
    expect(shouldDetect(opened, false)).toBe(false);
    const confirmed = nextAttempts(opened, "redoConfirmed");
    expect(confirmed).toEqual({ attempts: 1, paused: false, redoOpen: false });
    const again = failures(FACE_LOGIN_MAX_ATTEMPTS).reduce(nextAttempts, confirmed);
    expect(again.redoOpen).toBe(true);
    expect(failures(FACE_LOGIN_MAX_ATTEMPTS - 1).reduce(nextAttempts, confirmed).redoOpen).toBe(false);
  });
});
