import { Text } from "@chakra-ui/react";
import type { LucideIcon } from "lucide-react";
import { Tag } from "../layout/Tag";

/** A patient's status: its label with its icon, in the status colour. */
export function StatusTag({ label, color, icon: Icon }: { label: string; color: string; icon?: LucideIcon }) {
  return (
    <Tag colorPalette={color} size="lg" maxW="full" startElement={Icon ? <Icon /> : undefined} data-testid="patient-status">
      <Text as="span" truncate display="block">
        {label}
      </Text>
    </Tag>
  );
}
