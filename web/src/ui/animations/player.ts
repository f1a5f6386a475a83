import type { DotLottie } from "@lottiefiles/dotlottie-web";

let loading: Promise<typeof DotLottie> | undefined;

/**
 * The dotLottie player, loaded on first use. Its WebAssembly module ships with the page:
 * the player never fetches it from elsewhere.
 */
export function loadPlayer(): Promise<typeof DotLottie> {
  loading ??= Promise.all([import("@lottiefiles/dotlottie-web"), import("@lottiefiles/dotlottie-web/dotlottie-player.wasm?url")]).then(([module, wasm]) => {
    module.DotLottie.setWasmUrl(wasm.default);
    return module.DotLottie;
  });
  return loading;
}
