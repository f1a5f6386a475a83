// @vitest-environment node
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import { installSmallSliceJoin, type KernelRegistry } from "./wasmConcat";

interface Tensor {
  shape: number[];
  dtype: string;
  dataSync(): ArrayLike<number>;
}
interface Tf extends KernelRegistry {
  setWasmPaths(prefix: string): void;
  setBackend(name: string): Promise<boolean>;
  tensor(values: number[], shape: number[], dtype?: string): Tensor;
  concat(tensors: Tensor[], axis: number): Tensor;
}

// The same TensorFlow.js and WASM backend the page runs, in its Node build.
const require = createRequire(import.meta.url);
const tf = (require("@vladmandic/face-api/dist/face-api.node-wasm.js") as { tf: Tf }).tf;

/** A tensor of the given shape holding 1, 2, 3, … from `start` on. */
const counting = (shape: number[], start: number, dtype = "float32") =>
  tf.tensor(
    Array.from({ length: shape.reduce((size, extent) => size * extent, 1) }, (_, index) => start + index),
    shape,
    dtype,
  );

// Shapes and axes the join meets: the mean colour's three one-channel pictures, other axes, a
// negative axis, whole numbers, slices of different sizes, an empty input, one input alone, and
// slices large enough for the backend's own copy.
const CASES: { name: string; shapes: number[][]; axis: number; dtype?: string }[] = [
  {
    name: "three one-channel pictures along the colour axis",
    shapes: [
      [1, 7, 5, 1],
      [1, 7, 5, 1],
      [1, 7, 5, 1],
    ],
    axis: 3,
  },
  {
    name: "the same, axis counted from the end",
    shapes: [
      [1, 7, 5, 1],
      [1, 7, 5, 1],
      [1, 7, 5, 1],
    ],
    axis: -1,
  },
  {
    name: "slices of different widths",
    shapes: [
      [4, 2],
      [4, 5],
      [4, 1],
    ],
    axis: 1,
  },
  {
    name: "rows joined along the first axis",
    shapes: [
      [2, 3],
      [1, 3],
    ],
    axis: 0,
  },
  {
    name: "a middle axis",
    shapes: [
      [2, 3, 4],
      [2, 1, 4],
    ],
    axis: 1,
  },
  {
    name: "whole numbers",
    shapes: [
      [3, 2],
      [3, 2],
    ],
    axis: 1,
    dtype: "int32",
  },
  {
    name: "an empty input among others",
    shapes: [
      [3, 2],
      [3, 0],
      [3, 1],
    ],
    axis: 1,
  },
  { name: "one input alone", shapes: [[3, 2]], axis: 1 },
  {
    name: "slices above the small size",
    shapes: [
      [2, 100],
      [2, 70],
    ],
    axis: 1,
  },
];

const joinAll = () =>
  CASES.map(({ shapes, axis, dtype }) => {
    let start = 1;
    const inputs = shapes.map((shape) => {
      const tensor = counting(shape, start, dtype);
      start += 1000;
      return tensor;
    });
    const joined = tf.concat(inputs, axis);
    return { shape: joined.shape, dtype: joined.dtype, values: Array.from(joined.dataSync()) };
  });

describe("the WASM backend's join of small slices", () => {
  let before: ReturnType<typeof joinAll>;
  beforeAll(async () => {
    tf.setWasmPaths(`${fileURLToPath(new URL("../../../../node_modules/@tensorflow/tfjs-backend-wasm/dist/", import.meta.url))}`);
    expect(await tf.setBackend("wasm")).toBe(true);
    before = joinAll();
    const own = tf.getKernel("Concat", "wasm")?.kernelFunc;
    installSmallSliceJoin(tf);
    // Otherwise the comparison below would compare the backend's join with itself.
    expect(tf.getKernel("Concat", "wasm")?.kernelFunc).not.toBe(own);
  });

  it("gives every shape, type and number the backend's own join gave", () => {
    const after = joinAll();
    CASES.forEach(({ name }, index) => expect(after[index], name).toEqual(before[index]));
    // The cases show something: the first joins colour by colour, pixel after pixel.
    expect(before[0].values.slice(0, 6)).toEqual([1, 1001, 2001, 2, 1002, 2002]);
  });
});
