import { chakra, Flex, VStack } from "@chakra-ui/react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useKitItemByBarcode } from "../../../../api/kits/hooks";
import type { KitItem } from "../../../../api/fragments/materials";
import { t } from "../../../../app/i18n/t";
import { TransText } from "../../../../app/i18n/TransText";
import { FooterCaption } from "../../../../ui/buttons/FooterBar";
import { AlreadyScannedDialog } from "../../../../ui/devices/codes/CodeErrorDialogs";
import { useQrKeyboardReader } from "../../../../ui/devices/codes/useQrKeyboardReader";
import { orderByRecentSelection, type RecentSelection } from "../../../../ui/helpers/text";
import { SearchBar } from "../../../../ui/lists/SearchBar";
import { useSearch } from "../../../../ui/lists/useSearch";
import { TitleBlock } from "../../../../ui/titles/TitleBlock";
import { useStepperContext } from "../../../../ui/wizard/stepperContext";
import { DivergenceReasonDialog } from "../divergence/DivergenceReasonDialog";
import { findKitItemByCode, kitItemHasCode, type InspectionKitItem, type InspectionRecord } from "../inspectionRecord";
import { ensureAnimatedBorderStyle } from "./AnimatedBorder";
import { KitItemCheckCard, KitItemQrCard } from "./KitItemCards";
import { DivergenceFooterButton, ItemNotLinkedDialog, ItemWrongKitDialog } from "./KitItemDialogs";
import { useItemAnimations } from "./useItemAnimations";

const SEARCH_PAUSE_MS = 2000;
const RESULT_STEP = 3;
const CONFERENCE_STEP = 2;
const NO_ITEMS: InspectionKitItem[] = [];

type OpenDialog =
  | { kind: "notLinked"; name?: string | null; photo?: string | null }
  | { kind: "wrongKit"; item: KitItem }
  | { kind: "alreadyRead"; item: InspectionKitItem }
  | { kind: "divergence" };

interface Selection extends RecentSelection {
  itemIndex: number;
}

export interface KitItemsCheckStepProps {
  /**
   * The QR-code inspection's listing: a kit's or an item's linked items, the coded ones read first
   * and the code-less ones ticked after; its divergence starts no flow and leads to the conference.
   */
  qrCodeListing?: boolean;
}

/** Every item of the kit is confirmed: read by its code, or ticked when it has none. */
export function KitItemsCheckStep({ qrCodeListing = false }: KitItemsCheckStepProps) {
  const { sharedData, setSharedData, setIsNextButtonDisabled, setNextLabel, setHandleNextAction, setAdditionalFooterButton, setStep } =
    useStepperContext<InspectionRecord>();
  const linked = qrCodeListing && !!sharedData?.linkedItems?.length;
  const items = (linked ? (sharedData?.linkedItems as InspectionKitItem[]) : sharedData?.kitItems) ?? NO_ITEMS;
  const [phase, setPhase] = useState<1 | 2>(1);
  const kitId = sharedData?.id;
  const animations = useItemAnimations(items.length);
  const { start, stop, stopAll } = animations;
  const [checked, setChecked] = useState<boolean[]>(() => items.map((item) => item.isPackage === true));
  const [selection, setSelection] = useState<Selection[]>([]);
  const [dialog, setDialog] = useState<OpenDialog>();
  const [typing, setTyping] = useState(false);
  const typingTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const lastSelectedAt = useRef(0);
  const { searchTerm, handleSearchChange } = useSearch();
  const lookup = useKitItemByBarcode();

  // The listing stops reading under any of its dialogs; the full check under the divergence and
  // while its search is being typed.
  const reading = qrCodeListing ? !dialog : !typing && dialog?.kind !== "divergence";
  const reader = useQrKeyboardReader(reading);
  const { qrCode, resetQRCode } = reader;

  const select = useCallback((index: number) => {
    const at = Math.max(Date.now(), lastSelectedAt.current + 1);
    lastSelectedAt.current = at;
    setSelection((current) => [...current.filter((entry) => entry.itemIndex !== index), { itemIndex: index, selectedAt: at }]);
  }, []);

  // Entry: packages start checked, highlighted and first in the list, in the kit's order (one
  // entry time for all of them, so the most-recent-first order keeps them as listed).
  useEffect(() => {
    ensureAnimatedBorderStyle();
    const at = Date.now();
    lastSelectedAt.current = at;
    const packages = items.flatMap((item, index) => (item.isPackage ? [index] : []));
    packages.forEach(start);
    setSelection(packages.map((itemIndex) => ({ itemIndex, selectedAt: at })));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const allChecked = checked.every(Boolean);
  const coded = useMemo(() => items.map(kitItemHasCode), [items]);
  const codedChecked = coded.every((hasCode, index) => !hasCode || checked[index]);
  const codeLessChecked = coded.every((hasCode, index) => hasCode || checked[index]);
  const openDivergence = useCallback(() => {
    stopAll();
    setDialog({ kind: "divergence" });
  }, [stopAll]);

  useEffect(() => {
    setAdditionalFooterButton(<DivergenceFooterButton disabled={allChecked} onClick={openDivergence} />);
    if (!qrCodeListing) {
      setIsNextButtonDisabled(!allChecked);
      return;
    }
    setNextLabel(t("action:continue", { label: "" }).trim());
    if (phase === 2) setIsNextButtonDisabled(!codeLessChecked);
    else setIsNextButtonDisabled(coded.some(Boolean) ? !codedChecked : !allChecked);
    // Coded items read, code-less ones left: the same step lists those to tick.
    setHandleNextAction(() => (phase === 1 && !allChecked ? setPhase(2) : setStep(CONFERENCE_STEP)));
  }, [
    qrCodeListing,
    phase,
    allChecked,
    coded,
    codedChecked,
    codeLessChecked,
    setIsNextButtonDisabled,
    setNextLabel,
    setHandleNextAction,
    setAdditionalFooterButton,
    setStep,
    openDivergence,
  ]);

  useEffect(() => () => clearTimeout(typingTimer.current), []);

  const onSearch = (text: string) => {
    handleSearchChange(text);
    if (qrCodeListing || (text === "" && !typingTimer.current)) return;
    setTyping(true);
    clearTimeout(typingTimer.current);
    typingTimer.current = setTimeout(() => setTyping(false), SEARCH_PAUSE_MS);
  };

  const check = (index: number) => {
    setChecked((current) => current.map((value, i) => (i === index ? true : value)));
    start(index);
    select(index);
  };

  useEffect(() => {
    if (!qrCode || typing || dialog) return;
    const index = findKitItemByCode(items, qrCode);
    if (index >= 0 && !checked[index]) {
      check(index);
      resetQRCode();
      return;
    }
    if (index >= 0) {
      if (qrCodeListing) stopAll();
      setDialog({ kind: "alreadyRead", item: items[index] });
      return;
    }
    lookup.mutate(
      { barcode: qrCode },
      {
        onSuccess: (kitItem) => {
          if (qrCodeListing) stopAll();
          if (!kitItem?.kit) setDialog({ kind: "notLinked", name: kitItem?.name, photo: kitItem?.photo });
          // The listing holds no item of that code, so any kit named is another's.
          else if (qrCodeListing || kitItem.kit.id !== kitId) setDialog({ kind: "wrongKit", item: kitItem });
          resetQRCode();
        },
        onError: () => {
          if (qrCodeListing) stopAll();
          setDialog({ kind: "notLinked" });
          resetQRCode();
        },
      },
    );
    // A new code is handled once.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const closeDialog = () => {
    setDialog(undefined);
    resetQRCode();
  };

  const toggle = (index: number) => {
    if (checked[index]) {
      setChecked((current) => current.map((value, i) => (i === index ? false : value)));
      stop(index);
      setSelection((current) => current.filter((entry) => entry.itemIndex !== index));
    } else check(index);
  };

  const shown = useMemo(() => {
    const entries = items.map((item, index) => ({ id: index, index, item }));
    if (phase === 2) return entries.filter((_, index) => !coded[index]);
    const ordered = orderByRecentSelection(entries, selection);
    const term = searchTerm.trim().toLowerCase();
    return term ? ordered.filter(({ item }) => (item.name ?? "").toLowerCase().includes(term)) : ordered;
  }, [items, selection, searchTerm, phase, coded]);

  if (dialog?.kind === "notLinked") return <ItemNotLinkedDialog itemName={dialog.name} itemPhoto={dialog.photo} onClose={closeDialog} />;
  if (dialog?.kind === "wrongKit") {
    return <ItemWrongKitDialog itemName={dialog.item.name} kitName={dialog.item.kit?.name} item={dialog.item} onClose={closeDialog} />;
  }

  const counted = phase === 2 ? checked.filter((_, index) => !coded[index]) : checked;
  const selectedCount = counted.filter(Boolean).length;
  const unchecked = items.filter((_, index) => !checked[index]).map(({ id, name }) => ({ id, name }));
  return (
    // The list scrolls in its own box and the count sits under it, above the footer: placed over
    // the step, the count lay across the cards.
    <Flex direction="column" flex="1" minH="0" data-testid="kit-items-check" data-reader-ready={reading && !qrCode && !dialog}>
      <Flex direction="column" gap="6" pb="6" flex="1" minH="0" overflowY="auto" data-testid="kit-items-scroll">
        <TitleBlock
          title={
            phase === 2 ? (
              t("common:checkItemsWithoutQRCode")
            ) : (
              <>
                {t(linked ? "common:checkLinkedItems" : "common:checkItemsInTheKit")}
                {/* The full check names the kit on a second line; the listing beside the title on wide screens. */}
                <chakra.span display={qrCodeListing ? { base: "block", lg: "inline" } : "block"} data-testid="kit-name">
                  {qrCodeListing ? " " : null}
                  {sharedData?.name}
                </chakra.span>
              </>
            )
          }
          mt="6"
        >
          {t(
            phase === 2
              ? "inspection:checkItemsWithoutQRCodeManually"
              : linked
                ? "inspection:checkLinkedItemsByItem"
                : "inspection:checkItemByItemToConfirmKit",
          )}
        </TitleBlock>
        <SearchBar handleSearchChange={onSearch} data-testid="kit-items-search" />
        <VStack align="stretch" gap="3" data-testid="kit-items-list">
          {shown.map(({ index, item }) =>
            kitItemHasCode(item) ? (
              <KitItemQrCard key={index} item={item} checked={checked[index]} animated={animations.animated[index] ?? false} />
            ) : (
              <KitItemCheckCard
                key={index}
                item={item}
                checked={checked[index]}
                animated={animations.animated[index] ?? false}
                onToggle={() => toggle(index)}
              />
            ),
          )}
        </VStack>
      </Flex>
      <FooterCaption position="static" py="3" color={counted.every(Boolean) ? "green.600" : "red.500"} data-testid="kit-items-caption">
        <TransText
          i18nKey="plural:selectedItemsDetailed"
          values={{ count: selectedCount, selected: selectedCount, total: counted.length, item: t("plural:item", { count: counted.length }) }}
        />
      </FooterCaption>
      {dialog?.kind === "alreadyRead" ? (
        <AlreadyScannedDialog
          open
          material={{
            name: dialog.item.name ?? dialog.item.material?.name ?? undefined,
            photo: dialog.item.photo ?? dialog.item.material?.photo,
            materialType: { code: "ITEM" },
          }}
          onClose={closeDialog}
        />
      ) : null}
      {dialog?.kind === "divergence" && kitId !== undefined ? (
        <DivergenceReasonDialog
          kitsId={[kitId]}
          generateFlow={!qrCodeListing}
          kitInspectionDivergence={{ missingKitItems: unchecked }}
          onConfirm={() => {
            if (!qrCodeListing) return setStep(RESULT_STEP);
            setSharedData((record) => record && { ...record, hasDivergence: true });
            setStep(CONFERENCE_STEP);
          }}
          onClose={closeDialog}
        />
      ) : null}
    </Flex>
  );
}
