import { Menu, Portal } from "@chakra-ui/react";
import i18next from "i18next";
import type { ReactElement } from "react";
import { t } from "../../../app/i18n/t";
import { TOUCH_SIZE } from "../../../ui/buttons/touchArea";
import { LANGUAGE_CHOICES, storeLanguage } from "./languages";

function choose(code: string) {
  void i18next.changeLanguage(code);
  storeLanguage(code);
  window.location.reload();
}

/** The three languages as a single choice, the current one checked; opened as soon as it loads. */
export function LanguageMenu({ language, trigger }: { language: string; trigger: ReactElement }) {
  return (
    // Every choice stores and reloads, the language in use too.
    <Menu.Root defaultOpen onSelect={(details) => choose(details.value)}>
      <Menu.Trigger asChild>{trigger}</Menu.Trigger>
      <Portal>
        <Menu.Positioner>
          <Menu.Content minW="12rem" data-testid="language-menu">
            <Menu.RadioItemGroup value={language}>
              {LANGUAGE_CHOICES.map(({ code, labelKey }) => (
                <Menu.RadioItem key={code} value={code} fontSize="lg" minH={`${TOUCH_SIZE}px`} data-testid={`language-${code}`}>
                  {t(labelKey)}
                  <Menu.ItemIndicator />
                </Menu.RadioItem>
              ))}
            </Menu.RadioItemGroup>
          </Menu.Content>
        </Menu.Positioner>
      </Portal>
    </Menu.Root>
  );
}
