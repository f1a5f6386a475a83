import { Accordion, Box, Flex, Text } from "@chakra-ui/react";
import { Check, ChevronDown } from "lucide-react";
import { useState } from "react";
import { t } from "../../../app/i18n/t";
import { PageHeader } from "../../../ui/layout/PageHeader";

interface ComplianceItem {
  value: string;
  title: string;
  content: string;
}

/** The checklist of the current language, as the catalogue lists it. */
export function complianceItems(): ComplianceItem[] {
  const items = t("compliance:compliance", { returnObjects: true }) as unknown;
  return Array.isArray(items) ? (items as ComplianceItem[]) : [];
}

/** The regulation's requirements, one expandable item each; read only, it sends nothing. */
export function ComplianceScreen() {
  const [open, setOpen] = useState<string[]>([]);
  const items = complianceItems();
  return (
    <Flex direction="column" w="full" h="full" minH="0" py="6" px={{ base: 0, lg: 6 }} data-testid="compliance-screen">
      <Box ps="4rem">
        <PageHeader title="Compliance - RDC15 Anvisa" />
      </Box>
      <Box flex="1" minH="0" overflowY="auto" px="4rem">
        <Accordion.Root collapsible variant="subtle" value={open} onValueChange={(details) => setOpen(details.value)}>
          {items.map((item) => {
            const isOpen = open.includes(item.value);
            return (
              <Accordion.Item key={item.value} value={item.value} mt="2rem" data-testid="compliance-item">
                <Accordion.ItemTrigger
                  bg="blue.50"
                  roundedTop="2xl"
                  roundedBottom={isOpen ? "none" : "2xl"}
                  px="6"
                  py="5"
                  gap="4"
                  cursor="pointer"
                  data-testid="compliance-item-header"
                >
                  <Flex rounded="full" bg="green.600" color="white" p="2" flexShrink={0}>
                    <Check strokeWidth={3} />
                  </Flex>
                  <Text flex="1" fontSize="1.5rem" fontWeight="normal" lineHeight="1.4" textAlign="start">
                    {item.title}
                  </Text>
                  <Accordion.ItemIndicator>
                    <ChevronDown />
                  </Accordion.ItemIndicator>
                </Accordion.ItemTrigger>
                <Accordion.ItemContent borderWidth="1px" borderColor="blue.50" roundedTop="none" roundedBottom="2xl">
                  <Accordion.ItemBody px="6" py="5">
                    <Text fontSize="1.5rem" fontWeight="normal" lineHeight="1.2" data-testid="compliance-item-content">
                      {item.content}
                    </Text>
                  </Accordion.ItemBody>
                </Accordion.ItemContent>
              </Accordion.Item>
            );
          })}
        </Accordion.Root>
      </Box>
    </Flex>
  );
}
