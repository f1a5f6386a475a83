// Which TensorFlow.js backend runs the face models. Measured in the kiosk's own window:
// WebGL on a GL that draws on the CPU (Mesa's llvmpipe or softpipe, SwiftShader) compiles its
// shaders on the first frame, which then takes 15 s or more with a cold shader cache (a minute
// under load); WASM answers that first frame in under a second. So WebGL is kept only where the
// engine names a GL renderer that is not such a software one.

export type FaceBackend = "webgl" | "wasm";

const SOFTWARE_RENDERERS = /llvmpipe|softpipe|swiftshader/i;
// WebKit keeps the renderer to itself and answers this name whatever draws (WebKitGTK 2.50 on
// llvmpipe under Xvfb does), so it tells nothing.
const MASKED_RENDERER = "Apple GPU";

/** The backend for a GL renderer name (`undefined`: no WebGL, or the engine does not tell). */
export function faceBackendFor(glRenderer: string | undefined): FaceBackend {
  const renderer = glRenderer?.trim() ?? "";
  if (!renderer || renderer === MASKED_RENDERER || SOFTWARE_RENDERERS.test(renderer)) return "wasm";
  return "webgl";
}

/** The GL renderer the engine reports through `WEBGL_debug_renderer_info`, if it does. */
export function readGlRenderer(): string | undefined {
  const gl = document.createElement("canvas").getContext("webgl");
  if (!gl) return undefined;
  try {
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const renderer: unknown = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : undefined;
    return typeof renderer === "string" ? renderer : undefined;
  } finally {
    // The probe's context is not needed again; engines keep only a few alive.
    gl.getExtension("WEBGL_lose_context")?.loseContext();
  }
}
