import { Button, Flex, Heading, Text } from "@chakra-ui/react";
import { useEffect, useState } from "react";
import { t } from "../../../../app/i18n/t";
import { ActionButton } from "../../../../ui/buttons/ActionButton";
import { OutlineButton } from "../../../../ui/buttons/OutlineButton";
import { FullScreenDialog } from "../../../../ui/dialogs/FullScreenDialog";
import { CustomFooter } from "../../../../ui/dialogs/footerSlots";
import { Checkbox } from "../../../../ui/fields/Checkbox";
import { Tag } from "../../../../ui/layout/Tag";
import { SearchBar } from "../../../../ui/lists/SearchBar";
import { matchingOptions, toggleChoice, type TeamOption } from "./teamFields";

export interface TeamSelectDialogProps {
  name: string;
  single: boolean;
  open: boolean;
  onClose: () => void;
  title: string;
  options: TeamOption[];
  selectedIds: number[];
  onSave: (ids: number[]) => void;
}

/** Picks the people of one role, on a copy of the choice that only "Salvar" hands back. */
export function TeamSelectDialog({ name, single, open, onClose, title, options, selectedIds, onSave }: TeamSelectDialogProps) {
  const [chosen, setChosen] = useState<number[]>(selectedIds);
  const [search, setSearch] = useState("");
  useEffect(() => {
    if (open) setChosen(selectedIds);
  }, [open]); // eslint-disable-line react-hooks/exhaustive-deps

  const labelOf = (id: number) => options.find((option) => option.value === id)?.label ?? String(id);
  return (
    <FullScreenDialog open={open} onClose={onClose} noBackIcon data-testid="team-select-dialog">
      <Flex direction="column" gap="6" w="full" px={{ base: 6, xl: 10 }}>
        <Heading fontSize="3xl">{title}</Heading>
        <SearchBar handleSearchChange={setSearch} />
        {chosen.length > 0 ? (
          <Flex gap="3" wrap="wrap" align="center">
            {chosen.map((id) => (
              <Tag key={id} colorPalette="green" onClose={() => setChosen(toggleChoice(chosen, id, false))}>
                {labelOf(id)}
              </Tag>
            ))}
            <Button variant="plain" textDecoration="underline" onClick={() => setChosen([])}>
              {t("action:clear", { label: t("label:query") })}
            </Button>
          </Flex>
        ) : null}
        <Flex direction="column" gap="4">
          {matchingOptions(options, search).map((option) => (
            <Checkbox
              key={option.value}
              id={`${name}.${option.value}`}
              label={option.label}
              checked={chosen.includes(option.value)}
              onCheckedChange={() => setChosen(toggleChoice(chosen, option.value, single))}
              data-testid="team-option"
            />
          ))}
        </Flex>
      </Flex>
      <CustomFooter>
        <Flex direction="column" gap="3" w="full">
          <Text textAlign="center" data-testid="team-selected-count">
            {chosen.length > 0 ? <b>{chosen.length} </b> : null}
            {t("plural:selectedItems", { count: chosen.length })}
          </Text>
          <Flex gap="6" justify="space-between">
            <OutlineButton onClick={onClose}>{t("action:leave")}</OutlineButton>
            <ActionButton
              onClick={() => {
                onSave(chosen);
                onClose();
              }}
              data-testid="team-save"
            >
              {t("action:save", { label: "" }).trim()}
            </ActionButton>
          </Flex>
        </Flex>
      </CustomFooter>
    </FullScreenDialog>
  );
}
