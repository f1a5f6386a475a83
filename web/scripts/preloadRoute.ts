// The page's first screen is a lazy route: without a hint its chunks are fetched only after the
// entry has run. This adds modulepreload links for one route's chunk and everything it imports.
import type { HtmlTagDescriptor, Plugin } from "vite";

interface Chunk {
  type: "chunk";
  fileName: string;
  isEntry: boolean;
  facadeModuleId: string | null;
  imports: string[];
}

export function preloadRoute(moduleSuffix: string): Plugin {
  return {
    name: "preload-route",
    apply: "build",
    transformIndexHtml(_html, { bundle }): HtmlTagDescriptor[] {
      const chunks = Object.values(bundle ?? {}).filter((item): item is Chunk & typeof item => item.type === "chunk");
      const route = chunks.find((chunk) => chunk.facadeModuleId?.endsWith(moduleSuffix));
      if (!route) throw new Error(`no chunk for ${moduleSuffix}`);
      const byName = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
      const inEntry = new Set<string>();
      const collect = (fileName: string, into: Set<string>) => {
        if (into.has(fileName)) return;
        into.add(fileName);
        for (const imported of byName.get(fileName)?.imports ?? []) collect(imported, into);
      };
      for (const entry of chunks.filter((chunk) => chunk.isEntry)) collect(entry.fileName, inEntry);
      const wanted = new Set<string>();
      collect(route.fileName, wanted);
      return [...wanted]
        .filter((fileName) => !inEntry.has(fileName))
        .map((fileName) => ({ tag: "link", attrs: { rel: "modulepreload", crossorigin: true, href: `/${fileName}` }, injectTo: "head" as const }));
    },
  };
}
