import { SimpleGrid, VStack } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { t } from "../../../../app/i18n/t";
import { CountBar } from "../../../../ui/lists/CountBar";
import type { BatchKit } from "./batchKits";

/** The batch's kit cards: 3 columns, 5 on extra-large screens. */
export function KitGrid({ children, ...rest }: { children: ReactNode; "data-testid"?: string }) {
  return (
    <SimpleGrid columns={{ base: 3, "2xl": 5 }} gap="6" w="full" {...rest}>
      {children}
    </SimpleGrid>
  );
}

/** A section of kits under its count bar. */
function KitSection({ title, count, colour, children, testId }: { title: string; count: number; colour: string; children: ReactNode; testId: string }) {
  return (
    <VStack align="stretch" gap="4" data-testid={testId}>
      <CountBar title={title} count={count} bg={colour} />
      <KitGrid>{children}</KitGrid>
    </VStack>
  );
}

export interface KitSectionsProps {
  pending: BatchKit[];
  conferred: BatchKit[];
  card: (kit: BatchKit, completed: boolean) => ReactNode;
}

/** The kits still pending, then those conferred, each section under its count. */
export function KitSections({ pending, conferred, card }: KitSectionsProps) {
  const kits = t("plural:kit_other");
  return (
    <>
      <KitSection testId="batch-pending" title={t("common:entityPending", { entity: kits })} count={pending.length} colour="orange.400">
        {pending.map((kit) => card(kit, false))}
      </KitSection>
      <KitSection testId="batch-conferred" title={t("common:entityConferred", { entity: kits })} count={conferred.length} colour="green.500">
        {conferred.map((kit) => card(kit, true))}
      </KitSection>
    </>
  );
}
