import { Flex, SimpleGrid } from "@chakra-ui/react";
import { Archive, Boxes, Briefcase, Building, PackagePlus, ScanQrCode, Stethoscope, type LucideIcon } from "lucide-react";
import { t } from "../../app/i18n/t";
import { FooterBar } from "../../ui/buttons/FooterBar";
import { OutlineButton } from "../../ui/buttons/OutlineButton";
import { PageHeader } from "../../ui/layout/PageHeader";
import { useAppNavigation } from "../../ui/navigation/useAppNavigation";
import { MenuCard } from "../../ui/shell/MenuCard";

interface SelectionCard {
  label: string;
  icon: LucideIcon;
  url: string;
}

interface SelectionViewProps {
  title: string;
  cards: SelectionCard[];
  columns: number;
  checkPermission?: boolean;
}

/** A second-level menu: its title, its cards and a footer that leaves for home. */
function SelectionView({ title, cards, columns, checkPermission }: SelectionViewProps) {
  const { navigate } = useAppNavigation();
  return (
    <Flex direction="column" flex="1" minH="0" data-testid="selection-screen">
      <PageHeader title={t(title)} />
      <Flex flex="1" direction="column" align="center" overflowY="auto" py="6">
        <SimpleGrid columns={{ base: 1, xl: columns }} gap="6" w={{ base: "90vw", lg: "80vw" }}>
          {cards.map(({ label, icon: Icon, url }) => (
            <MenuCard
              key={url}
              icon={<Icon size={48} />}
              label={t(label)}
              description={t(label.replace(/:label$/, ":description"))}
              url={url}
              checkPermission={checkPermission}
            />
          ))}
        </SimpleGrid>
      </Flex>
      <FooterBar>
        <OutlineButton flex="none" minW="60" onClick={() => navigate("/home", true)} data-testid="selection-leave">
          {t("action:leave")}
        </OutlineButton>
      </FooterBar>
    </Flex>
  );
}

export function RegisterSelectView() {
  return (
    <SelectionView
      title="menu:whatDoYouWantToRegister"
      columns={3}
      cards={[
        { label: "menu:register:kit:label", icon: Building, url: "/register/kit" },
        { label: "menu:register:item:label", icon: Stethoscope, url: "/register/item" },
        { label: "menu:register:externalMaterial:label", icon: PackagePlus, url: "/register/external-material" },
      ]}
    />
  );
}

export function ExternalMaterialSelectView() {
  return (
    <SelectionView
      title="menu:whatDoYouWantToRegister"
      columns={1}
      cards={[
        { label: "menu:register:externalMaterial:label", icon: PackagePlus, url: "/register/external-material" },
        { label: "menu:stock:externalMaterial:label", icon: Archive, url: "/stock-list/external-materials" },
      ]}
    />
  );
}

export function StockSelectView() {
  return (
    <SelectionView
      title="menu:whatDoYouWantToSee"
      columns={2}
      cards={[
        { label: "menu:stock:kit:label", icon: Briefcase, url: "/stock-list/kits" },
        { label: "menu:stock:item:label", icon: Stethoscope, url: "/stock-list/items" },
      ]}
    />
  );
}

export function InspectionSelectView() {
  return (
    <SelectionView
      title="menu:whichInspectionDoYouWantToDo"
      columns={2}
      checkPermission
      cards={[
        { label: "menu:inspection:full:label", icon: Archive, url: "/inspection-full" },
        { label: "menu:inspection:light:label", icon: Stethoscope, url: "/inspection-light" },
        { label: "menu:inspection:qrCode:label", icon: ScanQrCode, url: "/inspection-qrcode" },
        { label: "menu:inspection:batch:label", icon: Boxes, url: "/inspection-batch" },
      ]}
    />
  );
}
