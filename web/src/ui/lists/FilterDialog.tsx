import { Button, Flex, Tag, Text } from "@chakra-ui/react";
import { object } from "yup";
import { useState, type ReactNode } from "react";
import { t } from "../../app/i18n/t";
import { selectTypePlaceholder } from "../../app/i18n/translate";
import { CustomFooter, FooterLabel } from "../dialogs/footerSlots";
import { FullScreenDialog } from "../dialogs/FullScreenDialog";
import { ActionButton } from "../buttons/ActionButton";
import { OutlineButton } from "../buttons/OutlineButton";
import { SelectField } from "../fields/SelectField";
import { FormProvider } from "../form/FormProvider";
import type { Option } from "../form/options";
import { optionSchema } from "../form/schemaHelpers";
import { useFilterContext } from "./filterContext";
import type { FilterOption, FilterSelection } from "./filterQuery";
import { MultiSelectList } from "./MultiSelectList";

const SHOWN_TAGS = 5;

// The screen's own controls and the order choice share one small form; both choices are optional.
const FILTER_FORM_SCHEMA = object({ where: optionSchema.default(undefined).nullable(), order: optionSchema.default(undefined).nullable() });

/** One option's row in the dialog: its caption, placeholder and the first chosen labels. */
export function FilterSelectButton({
  option,
  selections,
  entityLabel,
  onPress,
}: {
  option: FilterOption;
  selections: FilterSelection[];
  entityLabel?: string;
  onPress: () => void;
}) {
  return (
    <Button variant="outline" w="full" h="auto" py="5" justifyContent="flex-start" onClick={onPress} data-testid={`filter-option-${option.name}`}>
      <Flex direction="column" align="flex-start" gap="2" whiteSpace="normal">
        <Text fontSize="xl">{t(`label:${option.label}`, { entity: entityLabel })}</Text>
        {selections.length === 0 ? (
          <Text color="gray.500" fontWeight="normal">
            {option.placeholder}
          </Text>
        ) : (
          <Flex wrap="wrap" gap="2">
            {selections.slice(0, SHOWN_TAGS).map((selection) => (
              <Tag.Root key={String(selection.value)} size="lg">
                <Tag.Label>{selection.label}</Tag.Label>
              </Tag.Root>
            ))}
            {selections.length > SHOWN_TAGS ? (
              <Tag.Root size="lg">
                <Tag.Label>...</Tag.Label>
              </Tag.Root>
            ) : null}
          </Flex>
        )}
      </Flex>
    </Button>
  );
}

/** The list's filter dialog: the options, the order choice, and one option's choice list at a time. */
export function FilterDialog({ entityLabel, children }: { entityLabel?: string; children?: ReactNode }) {
  const {
    isDialogFilterOpen,
    toggleDialogFilter,
    filterOptions,
    selectedFilters,
    applyFilters,
    clearFilters,
    orderOptions,
    selectedOrderBy,
    applyOrderBy,
    noOrderField,
  } = useFilterContext();
  const [editing, setEditing] = useState<FilterOption>();
  const [pending, setPending] = useState<FilterSelection[]>([]);
  const orderChoices: Option[] = Object.entries(orderOptions).map(([key, option]) => ({ label: option.label, value: key }));
  const orderChoice = (key: string | undefined) => orderChoices.find((choice) => choice.value === key) ?? null;
  const count = Object.values(selectedFilters).reduce((sum, list) => sum + list.length, 0);

  const openOption = (option: FilterOption) => {
    setPending(selectedFilters[option.name] ?? []);
    setEditing(option);
  };
  const closeDialog = () => {
    setEditing(undefined);
    if (isDialogFilterOpen) toggleDialogFilter();
  };

  return (
    <FullScreenDialog
      open={isDialogFilterOpen}
      onClose={closeDialog}
      onCloseFromIcon={() => (editing ? setEditing(undefined) : closeDialog())}
      closeIconKeepsOpen={!!editing}
      view={editing?.name}
      data-testid="filter-dialog"
    >
      <Flex direction="column" gap="5" w="full" maxW="900px" px="6" data-testid="filter-dialog-body">
        {editing ? (
          <MultiSelectList option={editing} selections={pending} onChange={setPending} />
        ) : (
          <>
            <Text fontSize="3xl" fontWeight="bold" textAlign="center">
              {t("action:filter")}
            </Text>
            {filterOptions.map((option) => (
              <FilterSelectButton
                key={option.name}
                option={option}
                selections={selectedFilters[option.name] ?? []}
                entityLabel={entityLabel}
                onPress={() => openOption(option)}
              />
            ))}
            {children || !noOrderField ? (
              <FormProvider id="filter.form" formSchema={FILTER_FORM_SCHEMA} defaultValues={{ order: orderChoice(selectedOrderBy?.value) }} w="full">
                {children}
                {noOrderField ? null : (
                  <SelectField
                    name="order"
                    label="order"
                    required={false}
                    placeholder={selectTypePlaceholder("label:one:fem", "label:order")}
                    options={orderChoices}
                    onChange={(chosen) => {
                      const key = Array.isArray(chosen) ? undefined : chosen?.value;
                      applyOrderBy(key === undefined ? undefined : orderOptions[String(key)]);
                    }}
                  />
                )}
              </FormProvider>
            ) : null}
          </>
        )}
      </Flex>
      <FooterLabel>
        {count > 0 ? <b>{count} </b> : null}
        {t("plural:selectedItems", { count })}
      </FooterLabel>
      <CustomFooter>
        {editing ? (
          <>
            <OutlineButton onClick={() => setEditing(undefined)}>{t("action:leave", { label: "filter" })}</OutlineButton>
            <ActionButton
              data-testid="filter-option-save"
              onClick={() => {
                applyFilters({ [editing.name]: pending });
                setEditing(undefined);
              }}
            >
              {t("action:save")}
            </ActionButton>
          </>
        ) : (
          <>
            <OutlineButton
              onClick={() => {
                clearFilters();
                closeDialog();
              }}
            >
              {t("action:clear", { label: "filter" })}
            </OutlineButton>
            <ActionButton data-testid="filter-apply" onClick={closeDialog}>
              {t("action:filter")}
            </ActionButton>
          </>
        )}
      </CustomFooter>
    </FullScreenDialog>
  );
}
