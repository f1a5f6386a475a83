import { Image } from "@chakra-ui/react";
import type { MaterialLocation } from "../../../../api/commonRecords";
import type { KitItem } from "../../../../api/fragments/materials";
import { t } from "../../../../app/i18n/t";
import { imageOrPlaceholder } from "../../../../ui/helpers/images";
import { toKitItemView, type MaterialRecord } from "../../../../ui/helpers/materialViews";
import { DetailRow } from "../../../../ui/cards/DetailRow";
import { DetailCardFrame, upper } from "./DetailCardFrame";

type KitItemLike = Partial<KitItem> & { location?: MaterialLocation | null };

/** A kit item's details. */
export function KitItemDetailsCard({ material, kitItem }: { material?: MaterialRecord | null; kitItem?: KitItemLike | null }) {
  const shown = (kitItem ?? toKitItemView(material)) as KitItemLike | undefined;
  if (!shown) return null;
  return (
    <DetailCardFrame
      testId="kit-item-details-card"
      status={shown.status}
      photo={<Image src={imageOrPlaceholder(shown.photo)} alt={shown.name ?? ""} w="full" h="full" objectFit="cover" />}
    >
      <DetailRow caption="label:name">{shown.name}</DetailRow>
      <DetailRow caption="label:shortName">{shown.shortName}</DetailRow>
      <DetailRow caption="label:isPackage">{upper(t(shown.isPackage ? "common:true" : "common:false"))}</DetailRow>
      {shown.itemType ? <DetailRow caption="label:itemType">{upper(shown.itemType.name)}</DetailRow> : null}
      {shown.packageType ? <DetailRow caption="label:packageType">{upper(shown.packageType.name)}</DetailRow> : null}
      {shown.location ? <DetailRow caption="label:location">{shown.location.name}</DetailRow> : null}
    </DetailCardFrame>
  );
}
