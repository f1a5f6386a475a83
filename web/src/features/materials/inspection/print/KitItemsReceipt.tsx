import { Box, Flex, Image, Text } from "@chakra-ui/react";
import { t } from "../../../../app/i18n/t";
import { useSessionContext } from "../../../../app/session/sessionContext";
import { imageOrPlaceholder } from "../../../../ui/helpers/images";
import { UserAvatar } from "../../../../ui/shell/UserAvatar";
import type { InspectionRecord } from "../inspectionRecord";
import { KitItemsTable } from "./KitItemsTable";

type Named = { name?: string | null } | null | undefined;

function Line({ label, value }: { label: string; value: unknown }) {
  return (
    <Text>
      {t(label)}:{" "}
      <Text as="span" fontWeight="semibold">
        {value === undefined || value === null ? "" : String(value)}
      </Text>
    </Text>
  );
}

/** One printable page with the kit's register and its numbered items. */
export function KitItemsReceipt({ kit }: { kit: InspectionRecord }) {
  const { authUser } = useSessionContext();
  const user = authUser?.user;
  if (!user) return null;
  const itemsCount = typeof kit.itemsCount === "number" ? kit.itemsCount : 0;
  const specialties = Array.isArray(kit.medicalSpecialties) ? (kit.medicalSpecialties as Named[]) : [];
  return (
    <Box minH="1120px" p="6" bg="white" color="black" data-testid="kit-receipt">
      <Flex borderWidth="1px" borderColor="black" mb="6">
        <Image src={imageOrPlaceholder(kit.photo as string | null)} alt="" w="260px" objectFit="cover" />
        <Box flex="1" p="4">
          <Flex justify="space-between" align="center" gap="4">
            <Text fontWeight="bold" truncate data-testid="kit-receipt-name">
              {kit.name}
            </Text>
            <Flex align="center" gap="2">
              <UserAvatar name={user.name} photo={user.photo as string | null | undefined} size="md" />
              <Text>{user.name}</Text>
            </Flex>
          </Flex>
          <Line label="label:items" value={itemsCount} />
          <Line label="label:supplier" value={kit.supplier} />
          <Line label="label:doctor" value={kit.doctor} />
          <Line label="label:medicalSpecialty" value={specialties.map((entry) => entry?.name ?? "").join(", ")} />
          <Line label="label:sterilizationType" value={(kit.sterilizationType as Named)?.name} />
          <Line label="label:description" value={kit.description} />
        </Box>
      </Flex>
      {itemsCount > 0 ? <KitItemsTable kitItems={kit.kitItems ?? []} /> : null}
    </Box>
  );
}
