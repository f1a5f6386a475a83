import { Input, InputGroup, type InputProps } from "@chakra-ui/react";
import { Search } from "lucide-react";
import { useEffect } from "react";
import { t } from "../../app/i18n/t";
import { KeyboardPanel } from "../keyboard/KeyboardPanel";
import { useInputKeyboard } from "../keyboard/useInputKeyboard";

export interface SearchBarProps extends Omit<InputProps, "onChange"> {
  handleSearchChange: (text: string) => void;
}

/** The list's search input: every change of its text, and an empty text on mount, are reported; a tap opens its keyboard. */
export function SearchBar({ handleSearchChange, ...inputProps }: SearchBarProps) {
  const { keyboard, inputProps: keyboardProps, onEnter } = useInputKeyboard<HTMLInputElement>();
  useEffect(() => {
    handleSearchChange("");
    // Once, when the bar mounts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  return (
    <>
      <InputGroup flex="1" endElement={<Search />}>
        <Input
          id="search-input"
          placeholder={t("action:search")}
          textTransform="uppercase"
          size="2xl"
          borderRadius="2xl"
          onChange={(event) => handleSearchChange(event.target.value)}
          {...inputProps}
          {...keyboardProps}
        />
      </InputGroup>
      <KeyboardPanel keyboard={keyboard} onEnter={onEnter} />
    </>
  );
}
