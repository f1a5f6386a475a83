// How the web view sees the answers of our scheme: each file's headers, the WebAssembly module
// compiled as it streams in, and a picture kept across a page load. One console line per load
// ("served-check first|again JSON"), which the test reads from the kiosk's standard error.
const report = (what, value) =>
  console.info(`served-check ${what} ${JSON.stringify(value)}`);

async function answerTo(path) {
  const response = await fetch(path, { cache: "no-store" });
  const header = (name) => response.headers.get(name);
  const bytes = (await response.arrayBuffer()).byteLength;
  return {
    path,
    status: response.status,
    type: header("Content-Type"),
    cache: header("Cache-Control"),
    etag: header("ETag"),
    bytes,
  };
}

function pictureWidth() {
  const img = document.getElementById("mark");
  if (img.complete) return Promise.resolve(img.naturalWidth);
  return new Promise((resolve) => {
    img.onload = () => resolve(img.naturalWidth);
    img.onerror = () => resolve(-1);
  });
}

async function streamedModule() {
  try {
    const { instance } = await WebAssembly.instantiateStreaming(
      fetch("/assets/module-Qw12Er34.wasm"),
    );
    return instance.exports.answer();
  } catch (error) {
    return String(error);
  }
}

if (location.pathname === "/") {
  const answers = [];
  for (const path of [
    "/",
    "/home",
    "/assets/served-Ab12Cd34.js",
    "/assets/module-Qw12Er34.wasm",
    "/img/mark.png",
  ]) {
    answers.push(await answerTo(path));
  }
  report("first", {
    answers,
    wasm: await streamedModule(),
    picture: await pictureWidth(),
  });
  location.assign("/again");
} else {
  report("again", { picture: await pictureWidth() });
}
