import { Accordion } from "@chakra-ui/react";
import { SectionStatus } from "./sectionRules";
import { SurgerySectionList } from "./SurgerySectionList";
import type { PatientSection } from "./usePatientSections";

const BOTH_OPEN = [SectionStatus.Pending, SectionStatus.Finished];

/** The two sections of a screen, both open at first, each folding on its own. */
export function PatientSectionLists({ sections }: { sections: PatientSection[] }) {
  return (
    <Accordion.Root multiple collapsible defaultValue={BOTH_OPEN} variant="plain" display="flex" flexDirection="column" gap="4">
      {sections.map((section) => (
        <SurgerySectionList key={section.status} {...section} />
      ))}
    </Accordion.Root>
  );
}
