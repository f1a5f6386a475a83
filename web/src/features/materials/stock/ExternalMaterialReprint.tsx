import { Flex, Text } from "@chakra-ui/react";
import { Printer } from "lucide-react";
import { useState, type ReactNode } from "react";
import { t } from "../../../app/i18n/t";
import { ErrorAnimation, PrintingAnimation } from "../../../ui/animations/animatedIcons";
import { OutlineButton } from "../../../ui/buttons/OutlineButton";
import { ExternalMaterialReceipt } from "../../../ui/devices/printing/ExternalMaterialReceipt";
import { ExternalMaterialTag } from "../../../ui/devices/printing/ExternalMaterialTag";
import { usePrintWhenShown } from "../../../ui/devices/printing/usePrintWhenShown";
import type { MaterialView } from "../../../ui/helpers/materialViews";
import { LoadingSpinner } from "../../../ui/LoadingSpinner";
import { ErrorTitleBlock, TitleBlock } from "../../../ui/titles/TitleBlock";

export type ReprintMode = "options" | "tag" | "receipt";

interface Named {
  name?: string | null;
}

interface Photo {
  photo?: string | null;
  order?: number | null;
}

/** The fields of an external material's view that its tag and receipt print. */
interface ReprintRecord {
  name?: string | null;
  barcode?: string | null;
  externalMaterialType?: Named | null;
  materialTypeDetail?: string | null;
  sterilizationType?: Named | null;
  description?: string | null;
  photos?: Photo[] | null;
  createdAt?: string | null;
}

/** The stored photos' paths in their order. */
function orderedPhotoPaths(photos: Photo[] | null | undefined): string[] {
  return [...(photos ?? [])].sort((a, b) => (a.order ?? 0) - (b.order ?? 0)).flatMap((photo) => (photo.photo ? [photo.photo] : []));
}

function Printing({ title, message, children }: { title: string; message: string; children: ReactNode }) {
  return (
    <Flex direction="column" align="center" gap="8" w="full" data-testid="external-material-printing">
      <TitleBlock title={title} animatedIcon={<PrintingAnimation />}>
        {message}
      </TitleBlock>
      <LoadingSpinner h="12rem" />
      {children}
    </Flex>
  );
}

function TagPrint({ material, onPrinted }: { material: ReprintRecord; onPrinted: () => void }) {
  const [ready, setReady] = useState(false);
  const contentRef = usePrintWhenShown({ enabled: true, ready, onAfterPrint: onPrinted });
  return (
    <Printing title={t("qrcode:printing")} message={t("qrcode:printingMessage", { entity: t("entity:external_material") })}>
      <ExternalMaterialTag
        ref={contentRef}
        name={material.name ?? undefined}
        barcode={material.barcode ?? ""}
        materialTypeLabel={material.externalMaterialType?.name ?? ""}
        materialTypeDetail={material.materialTypeDetail ?? undefined}
        onReady={() => setReady(true)}
      />
    </Printing>
  );
}

function ReceiptPrint({ material, onPrinted }: { material: ReprintRecord; onPrinted: () => void }) {
  const contentRef = usePrintWhenShown({ enabled: true, ready: true, onAfterPrint: onPrinted });
  return (
    <Printing title={t("external-material:print:receiptTitle")} message={t("external-material:print:receiptMessage")}>
      <ExternalMaterialReceipt
        ref={contentRef}
        name={material.name ?? undefined}
        materialTypeLabel={material.externalMaterialType?.name ?? ""}
        materialTypeDetail={material.materialTypeDetail ?? undefined}
        sterilizationTypeLabel={material.sterilizationType?.name ?? ""}
        description={material.description}
        photos={orderedPhotoPaths(material.photos)}
        createdAt={material.createdAt}
      />
    </Printing>
  );
}

export interface ExternalMaterialReprintProps {
  material?: MaterialView;
  mode: ReprintMode;
  onModeChange: (mode: ReprintMode) => void;
}

/** Printing an external material's tag or receipt again from its details: the choice, then each printing back to it. */
export function ExternalMaterialReprint({ material, mode, onModeChange }: ExternalMaterialReprintProps) {
  const backToOptions = () => onModeChange("options");
  if (mode === "options") {
    return (
      <Flex direction="column" align="center" gap="8" w="full" py="10" data-testid="external-material-reprint">
        <TitleBlock title={t("whatYouWantToDo")} icon={Printer} />
        <OutlineButton flex="none" minW="80" onClick={() => onModeChange("tag")}>
          {t("external-material:print:printTagAgain")}
        </OutlineButton>
        <Text fontSize="xl">{t("common:or")}</Text>
        <OutlineButton flex="none" minW="80" onClick={() => onModeChange("receipt")}>
          {t("external-material:print:printReceipt")}
        </OutlineButton>
      </Flex>
    );
  }
  if (!material) {
    return (
      <ErrorTitleBlock title={t("error:title")} animatedIcon={<ErrorAnimation />} data-testid="external-material-missing-data">
        {t("external-material:print:missingData")}
      </ErrorTitleBlock>
    );
  }
  const record = material as ReprintRecord;
  return mode === "tag" ? <TagPrint material={record} onPrinted={backToOptions} /> : <ReceiptPrint material={record} onPrinted={backToOptions} />;
}
