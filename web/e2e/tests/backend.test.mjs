// The fake back-end itself: every request runs through the schema, seeded or not, so a page
// that sends a wrong input member or reads an unselected field fails here as it would for real.
import { assert } from "../harness/expect.mjs";

async function post(backend, query, variables = {}, operationName = undefined) {
  const response = await fetch(`${backend.url}/graphql`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ query, variables, operationName }),
  });
  return response.json();
}

const FINISH_TRIAGE = "mutation FinishTriage($finishTriageInput: FinishTriageInput!) { finishTriage(finishTriageInput: $finishTriageInput) { id } }";
const DISCHARGE = "mutation DischargeSurgery($input: DischargeSurgeryInput!) { dischargeSurgery(dischargeSurgeryInput: $input) { id } }";
const CREATE_BATCH = "mutation CreateEquipmentBatch($input: CreateEquipmentBatchInput!) { createEquipmentBatch(createEquipmentBatchInput: $input) { id } }";
const LOGIN = "mutation TotemLogin($input: UserAuthInput!) { totemLogin(authInput: $input) { accessToken user { id name currentProfile { code } } } }";

const LOGIN_INPUT = { username: "ana", password: "segredo", profile: "CME" };

// Each row: a seeded operation, its document, variables, and whether the back-end takes them.
const VARIABLE_CASES = [
  ["TotemLogin", "the declared members", LOGIN, { input: LOGIN_INPUT }, true],
  ["TotemLogin", "an unknown input member", LOGIN, { input: { ...LOGIN_INPUT, remember: true } }, false],
  ["TotemLogin", "a missing required member", LOGIN, { input: { username: "ana" } }, false],
  ["TotemLogin", "a missing required variable", LOGIN, {}, false],
  ["FinishTriage", "spo2Percent as trimmed text", FINISH_TRIAGE, { finishTriageInput: { triageId: 3, medicalRecord: { spo2Percent: "95" } } }, true],
  ["FinishTriage", "spo2Percent as a number", FINISH_TRIAGE, { finishTriageInput: { triageId: 3, medicalRecord: { spo2Percent: 95 } } }, false],
  ["DischargeSurgery", "spo2Percent as a number", DISCHARGE, { input: { id: 9, spo2Percent: 95 } }, true],
  ["DischargeSurgery", "spo2Percent as text", DISCHARGE, { input: { id: 9, spo2Percent: "95" } }, false],
  ["CreateEquipmentBatch", "batch as a whole number", CREATE_BATCH, { input: { equipmentId: 2, batch: 41, materialIds: [5] } }, true],
  ["CreateEquipmentBatch", "batch as text", CREATE_BATCH, { input: { equipmentId: 2, batch: "41", materialIds: [5] } }, false],
  ["CreateEquipmentBatch", "batch left out", CREATE_BATCH, { input: { equipmentId: 2, materialIds: [5] } }, false],
];

const ANSWERS = {
  TotemLogin: { data: { totemLogin: { accessToken: "jwt", user: { id: 7, name: "ANA" } } } },
  FinishTriage: { data: { finishTriage: { id: 3 } } },
  DischargeSurgery: { data: { dischargeSurgery: { id: 9 } } },
  CreateEquipmentBatch: { data: { createEquipmentBatch: { id: 12 } } },
};

export default [
  {
    name: "backend: seeded answers reach the page only when the variables fit the input types",
    async run({ backend }) {
      for (const [operation, what, query, variables, accepted] of VARIABLE_CASES) {
        backend.reset();
        let served = 0;
        backend.seed(operation, () => (served++, ANSWERS[operation]));
        const result = await post(backend, query, variables);
        const [request] = backend.requests(operation);
        assert.equal(request.valid, accepted, `${operation} with ${what}: ${request.variableErrors ?? "accepted"}`);
        if (accepted) {
          assert.equal(result.errors, undefined, `${operation} with ${what}`);
          assert.equal(served, 1);
        } else {
          assert.equal(result.data, undefined, `${operation} with ${what} gets no data`);
          assert.equal(result.errors[0].code, "BAD_USER_INPUT", `${operation} with ${what}`);
          assert.equal(served, 0, "the seed is never asked");
          assert.deepEqual(backend.invalidRequests(), [request]);
        }
      }
    },
  },
  {
    name: "backend: seeded data is cut to the selection, served under aliases and typed by the schema",
    async run({ backend }) {
      backend.seed("TotemLogin", {
        data: {
          totemLogin: {
            accessToken: "jwt",
            secret: "not in the schema",
            user: { id: 7, name: "ANA", email: "unselected@example.test", currentProfile: { code: "CME", name: "unselected" } },
          },
        },
      });
      const result = await post(backend, LOGIN, { input: LOGIN_INPUT });
      assert.deepEqual(result, { data: { totemLogin: { accessToken: "jwt", user: { id: 7, name: "ANA", currentProfile: { code: "CME" } } } } });

      backend.seed("Me", { data: { who: { accessToken: "jwt", user: { id: 7 } } } });
      const aliased = await post(backend, "mutation Me($input: UserAuthInput!) { who: totemLogin(authInput: $input) { accessToken } }", { input: LOGIN_INPUT });
      assert.deepEqual(aliased, { data: { who: { accessToken: "jwt" } } });

      // A seed the real back-end could never send fails like a broken server, and says why.
      backend.reset();
      backend.seed("TotemLogin", { data: { totemLogin: { user: { id: 7 } } } });
      const broken = await post(backend, LOGIN, { input: LOGIN_INPUT });
      assert.equal(broken.data.totemLogin, null);
      assert.match(broken.errors[0].message, /non-nullable field AuthUser.accessToken/);
      assert.equal(backend.seedMismatches().length, 1);
      assert.match(backend.seedMismatches()[0].seedErrors[0], /^totemLogin.accessToken: /);
    },
  },
  {
    name: "backend: seeded errors keep their shape, lists answer in turn, the HTTP control seeds and resets",
    async run({ backend }) {
      const refusal = { message: "Material em uso", code: "SURGERY_MATERIAL_IN_USE", exceptionId: "ex-1", data: { surgeryId: 4 } };
      backend.seed("TotemLogin", [{ errors: [refusal] }, ANSWERS.TotemLogin]);
      assert.deepEqual(await post(backend, LOGIN, { input: LOGIN_INPUT }), { errors: [refusal] });
      const second = await post(backend, LOGIN, { input: LOGIN_INPUT });
      assert.equal(second.data.totemLogin.accessToken, "jwt");
      assert.equal((await post(backend, LOGIN, { input: LOGIN_INPUT })).data.totemLogin.accessToken, "jwt", "the last answer repeats");

      const control = (path, body) => fetch(`${backend.url}/__control/${path}`, { method: "POST", body: JSON.stringify(body ?? {}) });
      await control("reset");
      await control("seed", { operation: "CreateEquipmentBatch", answer: { data: { createEquipmentBatch: { id: 12, batch: 41 } } } });
      const created = await post(backend, CREATE_BATCH, { input: { equipmentId: 2, batch: 41 } });
      assert.deepEqual(created, { data: { createEquipmentBatch: { id: 12 } } });
      const recorded = await (await fetch(`${backend.url}/__control/requests`)).json();
      assert.deepEqual(
        recorded.map((r) => [r.operationName, r.valid]),
        [["CreateEquipmentBatch", true]],
      );

      const unseeded = await post(backend, "query Configs { configs }");
      assert.deepEqual(unseeded, { data: { configs: null } }, "an unseeded operation executes with null resolvers");
    },
  },
];
