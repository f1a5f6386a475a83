// Copies the weights of the three face models the page uses into public/models/, laid out
// as face-api.js publishes them: one manifest per model and its weight shards
// ("<model>-shard1", ...; the recognition model in two). The weights come from the
// @vladmandic/face-api package, which ships the same models in one file each.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const SHARD_BYTES = 4 * 1024 * 1024;
const MODELS = [
  { name: "tiny_face_detector_model", shards: 1 },
  { name: "face_landmark_68_model", shards: 1 },
  { name: "face_recognition_model", shards: 2 },
];

const require = createRequire(import.meta.url);
const source = join(dirname(require.resolve("@vladmandic/face-api/package.json")), "model");
const target = fileURLToPath(new URL("../public/models/", import.meta.url));
mkdirSync(target, { recursive: true });

for (const { name, shards } of MODELS) {
  const manifest = JSON.parse(readFileSync(join(source, `${name}-weights_manifest.json`), "utf8"));
  if (!Array.isArray(manifest) || manifest.length !== 1) throw new Error(`${name}: expected one weight group`);
  const [group] = manifest;
  const weights = Buffer.concat(group.paths.map((path) => readFileSync(join(source, path))));
  const pieces = [];
  for (let start = 0; start < weights.length; start += SHARD_BYTES) pieces.push(weights.subarray(start, start + SHARD_BYTES));
  if (pieces.length !== shards) throw new Error(`${name}: ${pieces.length} shards, expected ${shards}`);
  const paths = pieces.map((_, index) => `${name}-shard${index + 1}`);
  pieces.forEach((piece, index) => writeFileSync(join(target, paths[index]), piece));
  writeFileSync(join(target, `${name}-weights_manifest.json`), JSON.stringify([{ ...group, paths }]));
  console.log(`face model ${name}: ${paths.length} shard(s), ${weights.length} bytes`);
}
