// The back-end contract in the browser: one representative operation per domain, sent through
// its per-operation hook on a bare probe page, checked against the fake back-end's record of
// what went on the wire and against what the hook hands the caller.
import { execute, parse } from "graphql";
import { loadSchema } from "../fake-backend/server.mjs";
import { assert, assertServedFrom, eventually } from "../harness/expect.mjs";
import { KIOSK_NAME, signedInUser } from "../harness/fixture.mjs";
import { openProbe, probeMutate, probeState } from "../probe/probe.mjs";

const schema = loadSchema();

async function probe(launch, hook, args) {
  const launched = await launch({ authUser: signedInUser() });
  return openProbe(launched, hook, args);
}

/** The single request of one operation, after checking it validated and carried the session. */
async function onlyRequest(backend, operation, count = 1) {
  await eventually(() => backend.requests(operation).length >= count, { message: `${count} ${operation} request(s)` });
  const requests = backend.requests(operation);
  assert.equal(requests.length, count, `${operation} sent ${requests.length} times`);
  for (const request of requests) {
    assert.equal(request.valid, true, `${operation} validates: ${request.validationErrors ?? ""}`);
    assert.equal(request.authorization, "Bearer token-abc");
  }
  return requests[0];
}

const countOf = (text, needle) => text.split(needle).length - 1;

/** The hook hands over the root field of the answer on the wire, which the back-end served from the seed. */
function assertHandedOver(value, request, rootField, seeded) {
  assert.deepEqual(value, request.response.data[rootField], "the hook hands over the root field's value");
  assertServedFrom(value, seeded, rootField);
}

/** The query hook's state once it succeeded. */
function succeeded(page, what) {
  return eventually(
    async () => {
      const state = await probeState(page);
      return state.status === "success" && state;
    },
    { message: what },
  );
}

const MATERIAL = {
  id: 120,
  referenceId: 7,
  barcode: "KIT-0042",
  name: "CAIXA DE PINÇAS",
  photo: null,
  itemsCount: 12,
  status: { id: 1, name: "Disponível", code: "AVAILABLE", variant: "SUCCESS" },
  location: { id: 4, name: "Arsenal", code: "STERILIZATION" },
  materialId: 120,
  description: null,
  hasDivergence: false,
  divergenceReason: null,
  reference: { id: 7, kitItems: [{ id: 1 }] },
  materialType: { id: 3, name: "Kit", code: "KIT" },
};

export default [
  {
    name: "conventions: a code look-up runs through the mutation hook only when called, uncached, with source and the document's default",
    async run({ launch, backend }) {
      const argumentsSeen = [];
      // Executed against the schema, so the arguments are those the back-end would see.
      backend.seed("Material", async (request) => {
        const rootValue = { material: (args) => (argumentsSeen.push(args), MATERIAL) };
        const { data } = await execute({ schema, document: parse(request.query), variableValues: request.variables, rootValue });
        return { data };
      });
      const page = await probe(launch, "useMaterial");
      await page.waitForTimeout(300);
      assert.equal(backend.requests("Material").length, 0, "nothing is sent before the code arrives");

      const variables = { barcode: "KIT-0042", expectedMaterialTypes: ["KIT", "EXTERNAL_MATERIAL"] };
      const first = await probeMutate(page, variables);
      assert.deepEqual(first, { data: MATERIAL }, "the hook hands over the root field's value");
      await probeMutate(page, variables);

      const request = await onlyRequest(backend, "Material", 2);
      assert.deepEqual(request.variables, { ...variables, source: KIOSK_NAME });
      assert.equal(request.operationName, "Material");
      assert.equal(countOf(request.query, "fragment MaterialFullFields on MaterialFull"), 1);
      assert.equal(countOf(request.query, "fragment MaterialCommonFields on MaterialFull"), 1);
      assert.ok(request.query.trimStart().startsWith("query Material("), "the operation comes first");
      assert.deepEqual(
        argumentsSeen.map((a) => a.allowRestrictedTypes),
        [false, false],
        "the default false reaches the back-end",
      );
    },
  },
  {
    name: "conventions: a refused look-up reaches the caller as an ApiError read from the error entry's top level",
    async run({ launch, backend }) {
      backend.seed("AvailableMaterial", {
        errors: [{ message: "Material belongs to another surgery", code: "SURGERY_MATERIAL_IN_USE", exceptionId: "ex-77", data: { surgeryId: 9 } }],
        data: { availableMaterial: MATERIAL },
      });
      const page = await probe(launch, "useAvailableMaterial");
      const { error, data } = await probeMutate(page, { barcode: "KIT-0042", ignoreSurgeryId: 31 });
      assert.equal(data, undefined, "data that came with errors is dropped");
      assert.deepEqual(error, {
        message: "Material belongs to another surgery",
        code: "SURGERY_MATERIAL_IN_USE",
        exceptionId: "ex-77",
        data: { surgeryId: 9 },
        status: 200,
        raisedAs: "ClientError",
      });
      const request = await onlyRequest(backend, "AvailableMaterial");
      assert.deepEqual(request.variables, { barcode: "KIT-0042", ignoreSurgeryId: 31, source: KIOSK_NAME });
    },
  },
  {
    name: "sign-in: TotemLogin sends $input and answers the signed-in user; a refusal keeps the back-end's message",
    async run({ launch, backend }) {
      const authUser = {
        accessToken: "jwt-1",
        user: {
          id: 7,
          name: "ANA SOUZA",
          email: "ana@example.test",
          phone: null,
          photo: null,
          isFirstAccess: false,
          currentProfile: { code: "CME", name: "CME", alwaysConnected: false, modules: [{ name: "Inspeção", path: "/inspect" }] },
        },
      };
      backend.seed("TotemLogin", [{ data: { totemLogin: authUser } }, { errors: [{ message: "Invalid credentials", code: "UNAUTHENTICATED" }] }]);
      const page = await probe(launch, "useTotemLogin");
      const input = { username: "ana", password: "segredo", profile: "CME" };
      assert.deepEqual(await probeMutate(page, { input }), { data: authUser });
      const refused = await probeMutate(page, { input: { ...input, password: "errada" } });
      assert.deepEqual(refused.error, { message: "Invalid credentials", code: "UNAUTHENTICATED", data: {}, status: 200, raisedAs: "ClientError" });
      const request = await onlyRequest(backend, "TotemLogin", 2);
      assert.deepEqual(request.variables, { input, source: KIOSK_NAME });
    },
  },
  {
    name: "helpdesk: the suggestion list sends GlpiTickets with category 2 added to the caller's search",
    async run({ launch, backend }) {
      const page_ = { total: 1, list: [{ id: 5, name: "MAIS CADEIRAS", status: 1, category: 2, likes: 3, dislikes: 0, documents: [] }] };
      backend.seed("GlpiTickets", { data: { glpiTickets: page_ } });
      const page = await probe(launch, "useSuggestions", [{ searchInput: { skip: 0, take: 12, criteria: "CADEIRA" } }]);
      const state = await succeeded(page, "the suggestion list");
      const request = await onlyRequest(backend, "GlpiTickets");
      assertHandedOver(state.data, request, "glpiTickets", page_);
      assert.deepEqual(request.variables, { searchInput: { skip: 0, take: 12, criteria: "CADEIRA", category: 2 }, source: KIOSK_NAME });
    },
  },
  {
    name: "helpdesk: ticket follow-ups are polled every 3 s through the realtime hook, none sooner",
    async run({ launch, backend }) {
      backend.seed("GetTicketFollowups", {
        data: { glpiTicketFollowups: [{ id: 1, content: "<p>Ok</p>", users_id: 2, date: "2026-01-02 10:00:00", documents: [] }] },
      });
      const launched = await launch({ authUser: signedInUser() });
      // The page's time stands still from its first script on and moves only as the test moves it,
      // so a slow machine cannot let a late poll through as a timely one.
      await launched.page.clock.install();
      await launched.page.clock.pauseAt(Date.now() + 60_000);
      const started = [];
      launched.page.on("request", (request) => {
        if (request.postData()?.includes("GetTicketFollowups")) started.push(request);
      });
      const page = await openProbe(launched, "useGetTicketFollowups", [{ ticketId: 44 }]);
      await onlyRequest(backend, "GetTicketFollowups");
      await page.clock.runFor(2900);
      // A poll's request starts inside the timer that runs it, so the page has told of it by now.
      assert.equal(started.length, 1, "no poll before 3 s");
      await page.clock.runFor(200);
      await onlyRequest(backend, "GetTicketFollowups", 2);
      assert.equal(started.length, 2, "one poll at 3 s");
      assert.deepEqual(backend.requests("GetTicketFollowups")[1].variables, { ticketId: 44, source: KIOSK_NAME });
      assert.equal((await probeState(page)).data[0].content, "<p>Ok</p>");
    },
  },
  {
    name: "materials: a kit stock list sends its location filter under where.material and answers total and list",
    async run({ launch, backend }) {
      const kits = { total: 13, list: [{ id: 7, materialId: 120, name: "CAIXA DE PINÇAS", kitItems: [{ id: 1, name: "PINÇA", photo: null }] }] };
      backend.seed("KitsWithPagination", { data: { kitsWithPagination: kits } });
      const variables = { skip: 12, take: 12, where: { locationId: 4, name: { contains: "CAIXA" } }, orderBy: { name: "asc" } };
      const page = await probe(launch, "useKitsWithPagination", [variables]);
      const state = await succeeded(page, "the kit list");
      const request = await onlyRequest(backend, "KitsWithPagination");
      assertHandedOver(state.data, request, "kitsWithPagination", kits);
      assert.deepEqual(request.variables, {
        skip: 12,
        take: 12,
        where: { name: { contains: "CAIXA" }, material: { locationId: 4 } },
        orderBy: { name: "asc" },
        source: KIOSK_NAME,
      });
    },
  },
  {
    name: "equipment: EquipmentWithBatches sends an empty batchInclude when the caller gives none",
    async run({ launch, backend }) {
      const equipment = { id: 3, name: "AUTOCLAVE 1", lastBatch: 10, lastEquipmentBatch: null, equipmentBatches: [] };
      backend.seed("EquipmentWithBatches", { data: { equipment } });
      const page = await probe(launch, "useEquipmentWithBatches", [{ id: 3 }]);
      const state = await succeeded(page, "the equipment");
      const request = await onlyRequest(backend, "EquipmentWithBatches");
      assertHandedOver(state.data, request, "equipment", equipment);
      assert.deepEqual(request.variables, { id: 3, batchInclude: {}, source: KIOSK_NAME });
      for (const fragment of ["EquipmentFullFields", "EquipmentCommonFields", "EquipmentBatchCommonFields", "MaterialFullFields", "MaterialCommonFields"]) {
        assert.equal(countOf(request.query, `fragment ${fragment} on`), 1, `${fragment} once`);
      }
    },
  },
  {
    name: "equipment: a material in a batch being cleaned comes back as an ApiError carrying the batch details",
    async run({ launch, backend }) {
      const details = { batch: 18, equipmentName: "AUTOCLAVE 1", batchStatus: "CLEANING", material: { id: 120, name: "CAIXA DE PINÇAS" } };
      backend.seed("MaterialDetailsByBarcode", { errors: [{ message: "Batch in cleaning", code: "BATCH_IN_CLEANING", exceptionId: "ex-9", data: details }] });
      const page = await probe(launch, "useMaterialDetailsByBarcode");
      const { error } = await probeMutate(page, { barcode: "KIT-0042" });
      assert.equal(error.code, "BATCH_IN_CLEANING");
      assert.deepEqual(error.data, details);
      const request = await onlyRequest(backend, "MaterialDetailsByBarcode");
      assert.deepEqual(request.variables, { barcode: "KIT-0042", source: KIOSK_NAME });
      assert.match(request.query, /^mutation MaterialDetailsByBarcode\(\$barcode: String!\)/);
    },
  },
  {
    name: "patients: CreatePatientWithSurgery sends its named input and answers the patient; a server fault is an unknown error with its status",
    async run({ launch, backend }) {
      const patient = { id: 51, cpf: "12345678909", name: "JOSÉ LIMA", barcode: "PAC-51", pendingSurgery: { id: 90, eye: "LEFT_SIDE" }, lastSurgery: null };
      backend.seed("CreatePatientWithSurgery", [
        { data: { createPatientWithSurgery: patient } },
        { status: 502, body: "bad gateway", contentType: "text/plain" },
      ]);
      const page = await probe(launch, "useCreatePatientWithSurgery");
      const input = {
        patient: { cpf: "12345678909", name: "JOSÉ LIMA", birthDate: "1950-03-04", hasPlan: false, plan: null },
        surgery: { surgeryTypeId: 2, eye: "LEFT_SIDE" },
      };
      const created = await probeMutate(page, { createPatientWithSurgeryInput: input });
      const fault = await probeMutate(page, { createPatientWithSurgeryInput: input });
      assert.deepEqual(fault.error, { message: "Unknown error", code: "UNKNOWN_ERROR", data: {}, status: 502, raisedAs: "ClientError" });
      const request = await onlyRequest(backend, "CreatePatientWithSurgery", 2);
      assertHandedOver(created.data, request, "createPatientWithSurgery", patient);
      assert.deepEqual(request.variables, { createPatientWithSurgeryInput: input, source: KIOSK_NAME });
    },
  },
];
