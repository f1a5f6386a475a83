// The WASM backend joins tensors by copying one slice per input and outer index, through a new
// typed-array view each time. Joined along their last axis, slices are single numbers: the face
// models subtract their mean colour from every picture by first joining three one-channel
// pictures, so a 416x416 frame made about half a million views, took a tenth of a second or more
// and left the collector a heap of garbage. Small slices are copied number by number instead;
// the result is the same, copied exactly.

interface TensorInfo {
  dataId: object;
  shape: number[];
  dtype: string;
}

interface WasmBackend {
  makeOutput(shape: number[], dtype: string): TensorInfo;
  typedArrayFromHeap(tensor: TensorInfo): { [index: number]: number; length: number };
}

interface ConcatArgs {
  inputs: TensorInfo[];
  backend: WasmBackend;
  attrs: { axis: number | number[] };
}

interface KernelConfig {
  kernelName: string;
  backendName: string;
  kernelFunc: (args: ConcatArgs) => TensorInfo;
}

/** The kernel registry of the TensorFlow.js the face library bundles. */
export interface KernelRegistry {
  getKernel(kernelName: string, backendName: string): KernelConfig | undefined;
  unregisterKernel(kernelName: string, backendName: string): void;
  registerKernel(config: KernelConfig): void;
}

// Above this many numbers per slice, the backend's own copy is the quicker one.
const SMALL_SLICE = 64;

const sizeOf = (shape: number[]) => shape.reduce((size, extent) => size * extent, 1);

/** Joins slices of up to `SMALL_SLICE` numbers without a view per slice; others go to `original`. */
export function joinSmallSlices(original: KernelConfig["kernelFunc"]): KernelConfig["kernelFunc"] {
  return (args) => {
    const { inputs, backend } = args;
    const rank = inputs[0]?.shape.length ?? 0;
    const asked = Array.isArray(args.attrs.axis) ? args.attrs.axis[0] : args.attrs.axis;
    const axis = asked < 0 ? asked + rank : asked;
    const slices = inputs.map((input) => sizeOf(input.shape.slice(axis)));
    const plain = inputs.length > 1 && inputs.every((input) => input.dtype !== "string" && input.shape.length === rank);
    if (!plain || slices.some((slice) => slice === 0) || Math.max(...slices) > SMALL_SLICE) return original(args);
    const outShape = [...inputs[0].shape];
    outShape[axis] = inputs.reduce((extent, input) => extent + input.shape[axis], 0);
    const out = backend.makeOutput(outShape, inputs[0].dtype);
    // Views are taken once the output is made: making it may grow the heap and move them.
    const target = backend.typedArrayFromHeap(out);
    const sources = inputs.map((input) => backend.typedArrayFromHeap(input));
    const outer = sizeOf(inputs[0].shape.slice(0, axis));
    let at = 0;
    for (let row = 0; row < outer; row += 1) {
      for (let index = 0; index < sources.length; index += 1) {
        const source = sources[index];
        const slice = slices[index];
        for (let from = row * slice, end = from + slice; from < end; from += 1) target[at++] = source[from];
      }
    }
    return out;
  };
}

/** Puts `joinSmallSlices` in front of the WASM backend's own join. */
export function installSmallSliceJoin(registry: KernelRegistry): void {
  const original = registry.getKernel("Concat", "wasm");
  if (!original) return;
  registry.unregisterKernel("Concat", "wasm");
  registry.registerKernel({ ...original, kernelFunc: joinSmallSlices(original.kernelFunc) });
}
