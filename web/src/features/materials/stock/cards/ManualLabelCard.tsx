import { Image } from "@chakra-ui/react";
import type { ManualLabel } from "../../../../api/fragments/materials";
import { DetailRow } from "../../../../ui/cards/DetailRow";
import { DetailCardFrame, isBlank, upper } from "./DetailCardFrame";

/** A manual label: the placeholder image, its name and observation. */
export function ManualLabelCard({ manualLabel }: { manualLabel: Partial<ManualLabel> }) {
  return (
    <DetailCardFrame
      testId="manual-label-card"
      photo={<Image src="/img/logo-placeholder-square.png" alt={manualLabel.name ?? ""} w="full" h="full" objectFit="cover" />}
    >
      <DetailRow caption="label:name">{manualLabel.name}</DetailRow>
      <DetailRow caption="label:observation">{isBlank(manualLabel.observation) ? "-" : upper(manualLabel.observation)}</DetailRow>
    </DetailCardFrame>
  );
}
