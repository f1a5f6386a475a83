import { Box, Spinner, Text, type SystemStyleObject } from "@chakra-ui/react";
import { AutoComplete, AutoCompleteInput, AutoCompleteItem, AutoCompleteList } from "@choc-ui/chakra-autocomplete";
import type { DocumentNode } from "graphql";
import { useCallback, useEffect, useMemo, useRef, useState, type SyntheticEvent } from "react";
import { useGqlQuery, type Variables } from "../../api/client";
import { t } from "../../app/i18n/t";
import { FieldFrame, FIELD_INPUT_STYLE, splitFrameProps, useFieldError, useKeyboardOpener, type FieldFrameProps } from "../form/FormField";
import { useFormContext } from "../form/formContext";
import { DEFAULT_SET_VALUE_OPTIONS } from "../form/setValueOptions";
import { DEFAULT_MAX_LENGTH } from "../form/TextField";
import { listPlaceBeside, type ListPlace } from "../keyboard/keyboardPlace";
import { filterByName, grownWindowEnd, SUGGESTION_WINDOW } from "./autocompleteWindow";

export interface QueryAutocompleteFieldProps extends FieldFrameProps {
  query: DocumentNode;
  params?: Variables;
  maxLength?: number;
  debounceMs?: number;
  placeholder?: string;
  disabled?: boolean;
  /** Other props (label, placeholder, …) go to the frame and the input. */
  [prop: string]: unknown;
}

type Named = { id?: unknown; name: string };

/**
 * The autocomplete hands the input's props to the box around it as well: drawn there, the padding
 * and the ring made a frame twice the input's height whose edge took no tap. The look is the input's.
 */
const INPUT_ONLY_LOOK: SystemStyleObject = {
  "&:is(input)": { ...FIELD_INPUT_STYLE, textTransform: "uppercase", py: { base: 8, md: 10, lg: 12, xl: 8 } },
};

const LIST_MAX_HEIGHT = 300;
/** Room for three suggestions: less below the field, and the list opens above it. */
const LIST_LEAST_HEIGHT = 150;

/**
 * Where the field's list fits clear of the keyboard, worked out when the field is tapped and again
 * as the page scrolls under it while it holds the focus.
 */
function useListPlace(withKeyboard: boolean) {
  const input = useRef<HTMLElement | null>(null);
  const [focused, setFocused] = useState(false);
  const [place, setPlace] = useState<ListPlace>({ placement: "bottom", maxHeight: LIST_MAX_HEIGHT });
  const measure = useCallback(() => {
    if (input.current) setPlace(listPlaceBeside(input.current, withKeyboard, LIST_MAX_HEIGHT, LIST_LEAST_HEIGHT));
  }, [withKeyboard]);
  useEffect(() => {
    if (!focused) return;
    window.addEventListener("scroll", measure, { capture: true, passive: true });
    window.addEventListener("resize", measure);
    return () => {
      window.removeEventListener("scroll", measure, { capture: true });
      window.removeEventListener("resize", measure);
    };
  }, [focused, measure]);
  const onOpen = (event: SyntheticEvent<HTMLElement>) => {
    input.current = event.currentTarget;
    setFocused(true);
    measure();
  };
  return { place, onOpen, onLeave: () => setFocused(false) };
}

/** Free text with suggestions from a back-end list; the form takes every keystroke at once. */
export function QueryAutocompleteField({
  name,
  query,
  params,
  maxLength = DEFAULT_MAX_LENGTH,
  debounceMs = 300,
  placeholder,
  disabled,
  ...others
}: QueryAutocompleteFieldProps) {
  const { form } = useFormContext();
  const { inError, message } = useFieldError(name, others.shouldFocusError);
  const { frame, input } = splitFrameProps({ name, ...others }, inError, message);
  const openKeyboard = useKeyboardOpener(name, others.noKeyboard, others.keyboardLayout);
  const list = useListPlace(!others.noKeyboard);
  const open = (event: SyntheticEvent<HTMLElement>) => {
    // The box around the input gets its click too: a tap there beside the input (on the spinner) is the input's.
    if (!(event.currentTarget instanceof HTMLInputElement)) {
      if (!(event.target instanceof HTMLInputElement)) event.currentTarget.querySelector("input")?.focus();
      return;
    }
    list.onOpen(event);
    openKeyboard(event);
  };
  const formValue = form.watch(name) as unknown;
  const [text, setText] = useState(typeof formValue === "string" ? formValue : "");
  const [search, setSearch] = useState("");
  const [windowEnd, setWindowEnd] = useState(SUGGESTION_WINDOW);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => {
    const next = typeof formValue === "string" ? formValue : "";
    setText(next);
    if (next === "") {
      setSearch("");
      setWindowEnd(SUGGESTION_WINDOW);
    }
  }, [formValue]);
  useEffect(() => () => clearTimeout(timer.current), []);

  const request = useGqlQuery<Named[]>(query, { ...params, search });
  const suggestions = useMemo(() => filterByName(request.data, search), [request.data, search]);

  const change = (next: string) => {
    setText(next);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      setSearch(next);
      setWindowEnd(SUGGESTION_WINDOW);
    }, debounceMs);
    form.setValue(name, next, DEFAULT_SET_VALUE_OPTIONS);
  };

  return (
    <FieldFrame {...frame}>
      <Box w="full" position="relative">
        <AutoComplete
          openOnFocus
          freeSolo
          placement={list.place.placement}
          isLoading={request.isFetching}
          onSelectOption={({ item }) => change(String(item.value))}
          emptyState={
            <Text textAlign="center" py="4">
              {t("response:noResults")}
            </Text>
          }
        >
          <AutoCompleteInput
            css={INPUT_ONLY_LOOK}
            name={name}
            value={text}
            maxLength={maxLength}
            placeholder={placeholder}
            disabled={disabled}
            {...input}
            onChange={(event) => change(event.target.value)}
            onFocus={open}
            onClick={open}
            onBlur={() => {
              list.onLeave();
              void form.trigger(name);
            }}
            loadingIcon={<Spinner size="sm" />}
          />
          <AutoCompleteList
            bg="white"
            maxH={`${list.place.maxHeight}px`}
            overflowY="auto"
            onScroll={(event) => {
              // Read now: the updater runs after the event is released, when it holds no element.
              const { scrollTop, scrollHeight, clientHeight } = event.currentTarget;
              setWindowEnd((end) => grownWindowEnd(end, suggestions.length, { scrollTop, scrollHeight, clientHeight }));
            }}
          >
            {suggestions.slice(0, windowEnd).map((record) => (
              <AutoCompleteItem
                key={String(record.id ?? record.name)}
                value={record.name}
                textTransform="uppercase"
                color="black"
                fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}
                py={{ base: 2, lg: 4, xl: 2 }}
                lineHeight="1"
              >
                {record.name}
              </AutoCompleteItem>
            ))}
          </AutoCompleteList>
        </AutoComplete>
      </Box>
    </FieldFrame>
  );
}
