// Serves the built page (web/dist) on 127.0.0.1, falling back to index.html for app routes.
// `index` names another fallback page under `root`; `ready`, when given, is awaited before the
// first file is read (a build still under way).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const DIST = fileURLToPath(new URL("../dist/", import.meta.url));
const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".mp3": "audio/mpeg",
  ".wasm": "application/wasm",
  ".ico": "image/x-icon",
};

async function fileFor(pathname, root = DIST) {
  const relative = normalize(decodeURIComponent(pathname)).replace(/^(\.\.[/\\])+/, "");
  const candidate = join(root, relative);
  if (!candidate.startsWith(root)) return null;
  try {
    return (await stat(candidate)).isFile() ? candidate : null;
  } catch {
    return null;
  }
}

// Hashed assets never change under their names: each is read once and served from memory.
const IMMUTABLE = /[/\\]assets[/\\]/;
const files = new Map();
function cachedFile(file) {
  if (!IMMUTABLE.test(file)) return readFile(file);
  if (!files.has(file))
    files.set(
      file,
      readFile(file).catch((error) => {
        files.delete(file);
        throw error;
      }),
    );
  return files.get(file);
}

/** @param {{ port?: number, root?: string, index?: string, ready?: Promise<unknown> }} [options] */
export async function startStaticServer({ port = 0, root = DIST, index = "index.html", ready } = {}) {
  const server = createServer(async (req, res) => {
    try {
      await ready;
    } catch (error) {
      res.writeHead(500, { "Content-Type": "text/plain" });
      return res.end(String(error?.message ?? error));
    }
    const { pathname } = new URL(req.url ?? "/", "http://127.0.0.1");
    const file = (await fileFor(pathname, root)) ?? (extname(pathname) ? null : join(root, index));
    if (!file) {
      res.writeHead(404, { "Content-Type": "text/plain" });
      return res.end("not found");
    }
    try {
      const body = await cachedFile(file);
      // A context may keep the hashed assets; the page itself is always fetched anew.
      const caching = IMMUTABLE.test(file) ? "public, max-age=31536000, immutable" : "no-store";
      res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream", "Cache-Control": caching });
      res.end(body);
    } catch {
      res.writeHead(500);
      res.end();
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(null)));
  return {
    url: `http://127.0.0.1:${/** @type {import("node:net").AddressInfo} */ (server.address()).port}`,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}
