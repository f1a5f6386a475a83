import { describe, expect, it } from "vitest";
import { MATERIAL_HISTORIES, MATERIAL_HISTORIES_WITHOUT_MATERIAL } from "./documents";
import { materialHistoriesRequest } from "./historyRequest";
import { moveMaterialFilters } from "./moveMaterialFilters";
import type { ListVariables } from "../scalars";

describe("moveMaterialFilters", () => {
  it.each([
    [
      "location goes under material",
      { where: { locationId: 4, name: { contains: "PINÇA" } }, take: 12 },
      { where: { name: { contains: "PINÇA" }, material: { locationId: 4 } }, take: 12 },
    ],
    [
      "status joins an existing material condition",
      { where: { statusId: 2, material: { id: { notIn: [1] } } } },
      { where: { material: { id: { notIn: [1] }, statusId: 2 } } },
    ],
    ["a falsy partner is dropped, not moved", { where: { locationId: 3, statusId: 0 } }, { where: { material: { locationId: 3 } } }],
    ["a filter without location or status is unchanged", { where: { name: "X" }, skip: 0 }, { where: { name: "X" }, skip: 0 }],
    ["no where at all is unchanged", { take: 12 }, { take: 12 }],
  ])("%s", (_case, params, expected) => {
    const before = structuredClone(params);
    expect(moveMaterialFilters(params as ListVariables)).toEqual(expected);
    expect(params).toEqual(before);
  });

  it("passes an absent parameter object through", () => {
    expect(moveMaterialFilters(undefined)).toBeUndefined();
  });
});

describe("materialHistoriesRequest", () => {
  it("drops the search name, adds the material and keeps the order; no paging is added", () => {
    const request = materialHistoriesRequest(7, {
      where: { name: { contains: "KIT" }, historyTypeId: { in: [2] } },
      orderBy: { createdAt: "desc" },
    });
    expect(request).toEqual({
      document: MATERIAL_HISTORIES,
      variables: { where: { historyTypeId: { in: [2] }, materialId: 7 }, orderBy: { createdAt: "desc" } },
      enabled: true,
    });
  });

  it("reads a respiratory kit's history without the material and does not send include", () => {
    const request = materialHistoriesRequest(9, { include: { respiratoryKit: true } });
    expect(request.document).toBe(MATERIAL_HISTORIES_WITHOUT_MATERIAL);
    expect(request.variables).toEqual({ where: { materialId: 9 } });
  });

  it("sends any other include as given with the full document", () => {
    const request = materialHistoriesRequest(9, { include: { respiratoryKit: "yes" } });
    expect(request.document).toBe(MATERIAL_HISTORIES);
    expect(request.variables.include).toEqual({ respiratoryKit: "yes" });
  });

  it.each([0, -1, undefined, null, Number.NaN, "5"])("sends nothing for the material id %s", (id) => {
    expect(materialHistoriesRequest(id).enabled).toBe(false);
  });
});
