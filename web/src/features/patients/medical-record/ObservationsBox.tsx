import { Button, Flex, Heading, Image, Text } from "@chakra-ui/react";
import { Eye } from "lucide-react";
import { useState } from "react";
import { t } from "../../../app/i18n/t";
import { useFormContext } from "../../../ui/form/formContext";
import { imageUrl } from "../../../ui/helpers/images";
import { ImageViewer } from "../../../ui/images/ImageViewer";
import type { ObservationValue } from "../../../ui/patients/medicalRecordForm";

/** The record's observations, each with its photo to open; the box is a button when `onClick` is given. */
export function ObservationsBox({ onClick }: { onClick?: () => void }) {
  const { form } = useFormContext();
  const observations = (form.watch("observations") ?? []) as ObservationValue[];
  const [viewed, setViewed] = useState<ObservationValue | null>(null);
  return (
    <Flex
      direction="column"
      gap="3"
      p="4"
      borderWidth="1px"
      borderRadius="xl"
      flex="1"
      as={onClick ? "button" : "div"}
      onClick={onClick}
      textAlign="left"
      data-testid="observations-box"
    >
      <Heading fontSize="xl">{t("common:observations")}</Heading>
      {observations.length === 0 ? <Text color="gray.500">{t("common:noObservation")}</Text> : null}
      {observations.map((observation) => (
        <Flex key={observation.id} gap="3" align="center" data-testid="observation-row">
          {observation.photo ? <Image src={imageUrl(observation.photo)} alt="" boxSize="12" objectFit="cover" borderRadius="md" /> : null}
          {observation.text ? (
            <Text flex="1" textTransform="uppercase">
              {observation.text}
            </Text>
          ) : (
            <Text flex="1" color="gray.500">
              {t("common:noObservation")}
            </Text>
          )}
          {observation.photo ? (
            <Button
              variant="ghost"
              aria-label="Visualizar imagem"
              onClick={(event) => {
                event.stopPropagation();
                setViewed(observation);
              }}
            >
              <Eye />
            </Button>
          ) : null}
        </Flex>
      ))}
      {viewed ? <ImageViewer images={[{ name: viewed.text ?? "Observação", photo: viewed.photo }]} onClose={() => setViewed(null)} /> : null}
    </Flex>
  );
}
