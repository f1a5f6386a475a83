import { describe, expect, it } from "vitest";
import { faceBackendFor } from "./faceBackend";

describe("faceBackendFor: WebGL only on a GL renderer that is not a software one", () => {
  it.each([
    // Mesa under Xvfb, as WebKitGTK reports it
    ["llvmpipe (LLVM 15.0.7, 256 bits)", "wasm"],
    ["Mesa/X.org, llvmpipe (LLVM 19.1.7, 256 bits)", "wasm"],
    ["softpipe", "wasm"],
    // Chromium without a GPU
    ["ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", "wasm"],
    ["Google SwiftShader", "wasm"],
    // no WebGL, or a renderer the engine keeps to itself (WebKitGTK's answer on llvmpipe)
    ["Apple GPU", "wasm"],
    [undefined, "wasm"],
    ["", "wasm"],
    ["  ", "wasm"],
    // real GPUs
    ["Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "webgl"],
    ["AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "webgl"],
    ["ANGLE (NVIDIA, NVIDIA GeForce GTX 1650 Direct3D11 vs_5_0 ps_5_0, D3D11)", "webgl"],
  ])("%o → %s", (renderer, backend) => {
    expect(faceBackendFor(renderer)).toBe(backend);
  });
});
