// What the test pages and the bridge stub hang on `window` for the tests to read.
export {};
declare global {
  interface Window {
    __QUORVEL__: { invoke(cmd: string, args?: object): Promise<unknown>; os: Record<string, string> };
    __quorvelBridgeCall: (cmd: string, args: object) => Promise<{ ok: boolean; value?: unknown; error?: string }>;
    __kit: any;
    __probe: any;
    __beforeReload: any;
    __stepMounts: any;
    __ran: any;
    __printedDocuments: any;
    __printedImages: any;
    __printedFonts: any;
    __imagesReleased: boolean;
    releaseImages: () => void;
  }
}
