import { beforeAll, describe, expect, it } from "vitest";
import { CATALOGUES } from "../../../app/i18n/allCatalogues";
import { setupTranslations } from "../../../app/i18n/setup";
import { t } from "../../../app/i18n/t";
import { SECTION_DEFINITIONS, SECTION_ORDER_OPTIONS, sectionWhere, type SectionScreen } from "./sectionRules";

beforeAll(() => {
  setupTranslations(CATALOGUES, "pt");
});

describe("patient sections", () => {
  it.each<[string, SectionScreen, Record<string, unknown>, object]>([
    ["surgery types on a surgery", "surgery", { surgeryTypeId: { in: [2, 3] } }, { surgeryTypeId: { in: [2, 3] } }],
    ["surgery types under the triage's surgery", "triage", { surgeryTypeId: { in: [2] } }, { surgery: { surgeryTypeId: { in: [2] } } }],
    ["the name searched on the patient (surgery)", "surgery", { name: { contains: "ana" } }, { patient: { name: { contains: "ana" } } }],
    ["the name searched on the patient (triage)", "triage", { name: { contains: "ana" } }, { patient: { name: { contains: "ana" } } }],
    ["a type that is not a choice list is dropped", "surgery", { surgeryTypeId: 2 }, {}],
    ["other conditions are dropped", "triage", { status: { in: ["DONE"] }, name: "ana" }, {}],
    ["no filter", "surgery", {}, {}],
  ])("%s", (_case, screen, filters, where) => {
    expect(sectionWhere(screen, filters)).toEqual(where);
  });

  it("orders by the patient's name with the list's own captions", () => {
    expect(SECTION_ORDER_OPTIONS.nameAsc).toMatchObject({ query: { patient: { name: "asc" } }, label: "De A a Z" });
    expect(SECTION_ORDER_OPTIONS.nameDesc).toMatchObject({ query: { patient: { name: "desc" } }, label: "De Z a A" });
    expect(SECTION_ORDER_OPTIONS.updatedAtDesc.query).toEqual({ createdAt: "desc" });
  });

  it.each<[SectionScreen, string[]]>([
    ["surgery", ["Pacientes aguardando cirurgia", "Nenhum paciente aguardando cirurgia", "Cirurgias Finalizadas", "Nenhuma cirurgia finalizada"]],
    ["triage", ["Sem triagem", "Nenhum paciente aguardando triagem", "Triagem realizada", "Nenhuma triagem finalizada"]],
  ])("the %s screen's sections, waiting first", (screen, texts) => {
    expect(SECTION_DEFINITIONS[screen].flatMap((section) => [t(section.title), t(section.emptyText)])).toEqual(texts);
  });
});
