import { Box, IconButton, Table, Text } from "@chakra-ui/react";
import { differenceInMinutes, parseISO } from "date-fns";
import { Eye } from "lucide-react";
import type { Surgery } from "../../../api/fragments/patients";
import { formatDateOnly, formatDuration } from "../../../ui/helpers/dates";

/** Whole minutes from start to finish, truncated; nothing unless both are known. */
export function surgeryDurationText(surgery: Pick<Surgery, "createdAt" | "finishedAt">): string {
  if (!surgery.createdAt || !surgery.finishedAt) return "";
  const minutes = differenceInMinutes(parseISO(surgery.finishedAt), parseISO(surgery.createdAt));
  return Number.isFinite(minutes) ? formatDuration(minutes) : "";
}

/** One surgery of the surgeries-done list. */
export function SurgeryDoneRow({ surgery, onOpen }: { surgery: Surgery; onOpen: () => void }) {
  return (
    <Table.Row data-testid="surgery-done-row">
      <Table.Cell>
        <Box cursor="pointer" onClick={onOpen} data-testid="surgery-done-name">
          <Text fontWeight="semibold" lineClamp={2}>
            {surgery.patient?.name}
          </Text>
          <Text color="gray.500" lineClamp={1}>
            {formatDateOnly(surgery.patient?.birthDate)}
          </Text>
        </Box>
      </Table.Cell>
      <Table.Cell>
        {surgery.surgeryType ? (
          <Box as="span" rounded="full" px="3" py="1" color="white" bg={surgery.surgeryType.color || "#ddd"}>
            {surgery.surgeryType.name}
          </Box>
        ) : null}
      </Table.Cell>
      <Table.Cell>{surgeryDurationText(surgery)}</Table.Cell>
      <Table.Cell>{surgery.materialsCount ? surgery.materialsCount : ""}</Table.Cell>
      <Table.Cell textAlign="end">
        <IconButton variant="outline" rounded="full" aria-label="Ver" onClick={onOpen} data-testid="surgery-done-eye">
          <Eye />
        </IconButton>
      </Table.Cell>
    </Table.Row>
  );
}
