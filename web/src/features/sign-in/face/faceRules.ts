/** Rules that decide whether one detected face is good enough to hand over. */

export const FACE_MIN_AREA_RATIO = 0.12;
export const FACE_MAX_AREA_RATIO = 0.3;
export const FACE_MIN_SCORE = 0.5;

export const FaceCameraMode = { LOGIN: 0, REGISTER: 1 } as const;
export type FaceCameraMode = (typeof FaceCameraMode)[keyof typeof FaceCameraMode];

export interface FaceTests {
  isValidFaceScore: boolean;
  isValidMinFaceRatio: boolean;
  isValidMaxFaceRatio: boolean;
}

export const PASSED_FACE_TESTS: FaceTests = { isValidFaceScore: true, isValidMinFaceRatio: true, isValidMaxFaceRatio: true };

interface Size {
  width: number;
  height: number;
}

/** The face box's share of the camera frame; 0 for a frame without size (nothing to measure yet). */
export function faceAreaRatio(box: Size, frame: Size): number {
  const frameArea = frame.width * frame.height;
  const boxArea = box.width * box.height;
  if (!(frameArea > 0) || !Number.isFinite(boxArea)) return 0;
  return boxArea / frameArea;
}

/** The three tests in order, stopping at the first failure (later ones stay passed). */
export function testFace(areaRatio: number, score: number): FaceTests {
  if (!(areaRatio >= FACE_MIN_AREA_RATIO)) return { ...PASSED_FACE_TESTS, isValidMinFaceRatio: false };
  if (areaRatio > FACE_MAX_AREA_RATIO) return { ...PASSED_FACE_TESTS, isValidMaxFaceRatio: false };
  if (!(score >= FACE_MIN_SCORE)) return { ...PASSED_FACE_TESTS, isValidFaceScore: false };
  return PASSED_FACE_TESTS;
}

export function passesAll(tests: FaceTests): boolean {
  return tests.isValidFaceScore && tests.isValidMinFaceRatio && tests.isValidMaxFaceRatio;
}

/** The instruction key for the user; nothing when all is well and no default text is wanted. */
export function faceScanInstruction(isFaceDetected: boolean, tests: FaceTests, showDefault: boolean): string | undefined {
  if (isFaceDetected) return "auth:scanInstructions:holdStill";
  if (!tests.isValidFaceScore) return "auth:scanInstructions:faceNotDetected";
  if (!tests.isValidMinFaceRatio) return "auth:scanInstructions:tooFar";
  if (!tests.isValidMaxFaceRatio) return "auth:scanInstructions:tooClose";
  return showDefault ? "auth:scanInstructions:frameFace" : undefined;
}
